#include "engine/device/preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace vantoria {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMainFile = "preferences.json";
constexpr const char* kBackupFile = "preferences.bak.json";
constexpr const char* kLockFile = "preferences.lock";
constexpr double kRetrySeconds = 2;

bool Exists(const fs::path& file) {
    std::error_code absent;
    return fs::exists(fs::symlink_status(file, absent));
}

// Nothing unless the file is one object of texts and numbers.
std::optional<Json> ReadStore(const fs::path& file) {
    std::optional<Json> store = Json::TryParse(ReadFile(file).value_or(""));
    if (!store || !store->IsObject()) return std::nullopt;
    const auto isValue = [](const Json::Member& member) {
        return member.second.IsString() || member.second.IsNumber();
    };
    return std::ranges::all_of(store->AsObject(), isValue) ? store : std::nullopt;
}

// Better to refuse at once than to let someone play for an evening and keep none of it.
void RequireWritable(const fs::path& folder) {
    const fs::path probe = folder / fmt::format("probe-{}", getpid());
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (!failure) fs::create_directory(probe, failure);
    if (failure) throw Error("cannot write to the data folder {}: {}", folder.string(), failure.message());
    fs::remove(probe, failure);
}

fs::path FreeDamagedName(const fs::path& folder) {
    for (int number = 1;; ++number) {
        fs::path file = folder / fmt::format("preferences.damaged-{}.json", number);
        if (!Exists(file)) return file;
    }
}

}  // namespace

Preferences::Preferences(fs::path folder) : folder(std::move(folder)) {
    if (this->folder.empty()) return;
    LockFolder();
    Load();
}

Preferences::~Preferences() {
    Save();
    if (lock >= 0) close(lock);
}

// The system lets go of the lock however the process ends.
void Preferences::LockFolder() {
    RequireWritable(folder);
    lock = open((folder / kLockFile).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0 || flock(lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(lock);
    throw Error("the game is already running with the data folder {}", folder.string());
}

void Preferences::Load() {
    const fs::path file = folder / kMainFile;
    if (std::optional<Json> store = ReadStore(file)) {
        values = std::move(*store);
        return;
    }
    if (!Exists(file) && !Exists(folder / kBackupFile)) return;

    SetAside(file);
    std::optional<Json> backup = ReadBackup();
    recovery_ = backup ? Recovery::FromBackup : Recovery::FromNothing;
    if (backup) values = std::move(*backup);
    hasChanges = true;
}

void Preferences::Protect(std::vector<std::string> keys, std::function<bool(const Json&)> test) {
    isSound = std::move(test);
    if (isSound(values)) {
        // A save that was put there from outside has no backup yet.
        if (values.size() > 0 && ReadStore(folder / kBackupFile) != values) hasChanges = true;
        return;
    }

    SetAside(folder / kMainFile);
    const Json backup = ReadBackup().value_or(Json());
    recovery_ = Recovery::FromNothing;
    for (const std::string& key : keys) {
        values.Erase(key);
        if (!backup.Find(key)) continue;
        values.Set(key, backup[key]);
        recovery_ = Recovery::FromBackup;
    }
    hasChanges = true;
    Save();
}

// A backup that is no good is set aside as well.
std::optional<Json> Preferences::ReadBackup() {
    std::optional<Json> backup = ReadStore(folder / kBackupFile);
    if (backup && (!isSound || isSound(*backup))) return backup;
    SetAside(folder / kBackupFile);
    return std::nullopt;
}

void Preferences::SetAside(const fs::path& file) {
    if (!Exists(file) || std::ranges::count(damagedFiles, file) > 0) return;
    LogWarning("{} is damaged and is set aside", file.string());
    damagedFiles.push_back(file);
}

void Preferences::MoveDamagedFiles() {
    while (!damagedFiles.empty()) {
        const fs::path& file = damagedFiles.front();
        std::error_code failure;
        if (Exists(file)) fs::rename(file, FreeDamagedName(folder), failure);
        if (failure) throw Error("cannot set {} aside: {}", file.string(), failure.message());
        damagedFiles.erase(damagedFiles.begin());
    }
}

// One file after the other, so that one of the two is whole whenever the machine stops.
void Preferences::WriteFiles() {
    MoveDamagedFiles();
    const std::string text = values.Dump(2) + "\n";
    WriteFile(folder / kMainFile, text, Durability::Synced);
    if (!isSound || isSound(values)) {
        WriteFile(folder / kBackupFile, text, Durability::Synced);
    } else {
        LogError("what was just saved would not load again, so the backup stays as it was");
    }
}

bool Preferences::Save() {
    if (!hasChanges || folder.empty()) return true;
    try {
        WriteFiles();
        hasChanges = false;
        retryTime.reset();
    } catch (const Error& error) {
        const bool isFirstFailure = !retryTime;
        retryTime = Time::unscaledTime() + kRetrySeconds;
        if (isFirstFailure) {
            LogError("{}", error.what());
            onSaveFailed.Raise();
        }
    }
    return !hasChanges;
}

void Preferences::Commit() {
    if (!retryTime || Time::unscaledTime() >= *retryTime) Save();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return values[key].IsString() ? values[key].AsString() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json& value = values[key];
    return value.IsInteger() && std::in_range<int>(value.AsInt64()) ? value.AsInt() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float number = values[key].IsNumber() ? static_cast<float>(values[key].AsDouble()) : fallback;
    return std::isfinite(number) ? number : fallback;
}

void Preferences::Set(std::string_view key, Json value) {
    if (values[key] == value) return;
    values.Set(key, std::move(value));
    hasChanges = true;
}

void Preferences::DeleteKey(std::string_view key) {
    if (!HasKey(key)) return;
    values.Erase(key);
    hasChanges = true;
}

void Preferences::DeleteAll() {
    values = Json::Object{};
    hasChanges = true;
}

}  // namespace vantoria
