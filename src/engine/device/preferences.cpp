#include "engine/device/preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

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
    if (failure) {
        throw WriteError(failure.value(),
                         fmt::format("cannot write to the data folder {}: {}", folder.string(), failure.message()));
    }
    fs::remove(probe, failure);
}

bool IsSameFile(int descriptor, const fs::path& file) {
    struct stat opened = {}, named = {};
    if (fstat(descriptor, &opened) != 0 || lstat(file.c_str(), &named) != 0) return false;
    return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

std::string_view CauseOf(int code) {
    if (code == ELOOP) return "it is a link";
    if (code == EISDIR) return "it is a folder";
    return std::strerror(code);
}

Preferences::Failure FailureOf(int code) {
    using enum Preferences::Failure;
    switch (code) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return NoSpace;
        case EROFS:
        case EACCES:
        case EPERM: return NotAllowed;
        case EISDIR:
        case ELOOP:
        case EEXIST:
        case ENOTDIR: return InTheWay;
        case EWOULDBLOCK: return InUse;
        default: return Other;
    }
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
    RefuseLinks();
    LockFolder();
    Load();
}

Preferences::~Preferences() {
    Save();
    if (lock >= 0) close(lock);
}

// The system lets go of the lock however the process ends. Two copies on one folder would overwrite each other's
// purchases, so a lock that cannot be taken is as good as one that another copy holds.
void Preferences::LockFolder() {
    RequireWritable(folder);
    const fs::path file = folder / kLockFile;
    lock = open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (lock < 0) {
        const int code = errno;
        throw WriteError(code, fmt::format("cannot take the lock {}: {}", file.string(), CauseOf(code)));
    }
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) return;
    const int code = errno;
    close(std::exchange(lock, -1));
    if (code == EWOULDBLOCK) {
        throw WriteError(code, fmt::format("the game is already running with the data folder {}", folder.string()));
    }
    throw WriteError(code, fmt::format("cannot take the lock {}: {}", file.string(), CauseOf(code)));
}

// A data folder that was removed while the game ran comes back at the next save, and must not come back unlocked.
// Once another copy is found holding it, the folder stays that copy's, so that this one never overwrites what the other
// saved.
void Preferences::KeepLock() {
    if (isFolderTaken) {
        throw WriteError(EWOULDBLOCK, fmt::format("another copy of the game has the data folder {}", folder.string()));
    }
    if (IsSameFile(lock, folder / kLockFile)) return;
    if (lock >= 0) close(std::exchange(lock, -1));
    try {
        LockFolder();
    } catch (const WriteError& error) {
        isFolderTaken = error.code == EWOULDBLOCK;
        throw;
    }
    LogWarning("the data folder {} lost its lock while the game ran, and is locked again", folder.string());
}

// Reading through a link would do no harm, but the next save would quietly put a file of its own in its place.
void Preferences::RefuseLinks() const {
    for (const char* name : {kMainFile, kBackupFile}) {
        std::error_code absent;
        if (!fs::is_symlink(fs::symlink_status(folder / name, absent))) continue;
        throw Error("{} is a link, and the game keeps its save only in files of its own", (folder / name).string());
    }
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
        if (failure) {
            throw WriteError(failure.value(), fmt::format("cannot set {} aside: {}", file.string(), failure.message()));
        }
        damagedFiles.erase(damagedFiles.begin());
    }
}

// One file after the other, so that one of the two is whole whenever the machine stops.
void Preferences::WriteFiles() {
    KeepLock();
    MoveDamagedFiles();
    const std::string text = values.Dump(2) + "\n";
    WriteFile(folder / kMainFile, text, Durability::Synced);
    if (isSound && !isSound(values)) {
        return LogError("what was just saved would not load again, so the backup stays as it was");
    }
    WriteBackup(text);
}

// The save is whole without it, and the older backup still loads; the next save tries again.
void Preferences::WriteBackup(const std::string& text) {
    try {
        WriteFile(folder / kBackupFile, text, Durability::Synced);
        isBackupFailing = false;
    } catch (const WriteError& error) {
        if (!std::exchange(isBackupFailing, true)) LogWarning("{}; the save itself is written", error.what());
    }
}

bool Preferences::Save() {
    if (!hasChanges || folder.empty()) return true;
    try {
        WriteFiles();
        hasChanges = false;
        retryTime.reset();
        failure_ = Failure::None;
    } catch (const Error& error) {
        const bool isFirstFailure = !retryTime;
        retryTime = Time::unscaledTime() + kRetrySeconds;
        const auto* write = dynamic_cast<const WriteError*>(&error);
        failure_ = write ? FailureOf(write->code) : Failure::Other;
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
