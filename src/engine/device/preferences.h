#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/core/system.h"

namespace vantoria {

// Texts and numbers by key, kept in preferences.json in the data folder. A write is visible at once and reaches the
// disk when the frame ends, together with all the frame's other writes or not at all.
//
// What cannot be read is never overwritten: it is set aside as preferences.damaged-N.json, and the last good copy,
// preferences.bak.json, takes its place.
class Preferences : public System<Preferences> {
public:
    enum class Recovery { None, FromBackup, FromNothing };
    // Why the writes fail, in the terms that a player can act on.
    enum class Failure { None, NoSpace, NotAllowed, InTheWay, InUse, Other };

    // Throws an Error when the folder cannot be written or locked, when another running copy of the game has it, and
    // when one of the store's files there is a link, which the game neither reads nor writes through.
    explicit Preferences(std::filesystem::path folder);
    ~Preferences();

    bool HasKey(std::string_view key) const { return values.Find(key) != nullptr; }
    // The fallback also stands for a value of the other kind.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetString(std::string_view key, std::string text) { Set(key, std::move(text)); }
    void SetInt(std::string_view key, int number) { Set(key, number); }
    void SetFloat(std::string_view key, float number) { Set(key, number); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes what has changed now. False when the disk refused; it is then tried again until it works.
    bool Save();
    // For the engine, at the end of each frame.
    void Commit();
    // Raised for the first of a run of failed writes.
    Event<> onSaveFailed;
    // While the writes fail, why the last one did.
    Failure failure() const { return failure_; }

    // Guards keys that only their reader can judge; the test is given the whole store as an object. When they fail it
    // now, the file is set aside and they come from the backup, or are dropped. From here on, only a store that passes
    // becomes the backup.
    void Protect(std::vector<std::string> keys, std::function<bool(const Json& store)> isSound);
    // What had to be done about damage, until the player has been told.
    Recovery recovery() const { return recovery_; }
    void AcknowledgeRecovery() { recovery_ = Recovery::None; }

private:
    void Set(std::string_view key, Json value);
    void LockFolder();
    void KeepLock();
    void RefuseLinks() const;
    void Load();
    std::optional<Json> ReadBackup();
    void SetAside(const std::filesystem::path& file);
    void MoveDamagedFiles();
    void WriteFiles();
    void WriteBackup(const std::string& text);

    std::filesystem::path folder;
    Json values = Json::Object{};
    std::function<bool(const Json&)> isSound;
    std::vector<std::filesystem::path> damagedFiles;  // Those that are still in the way.
    Recovery recovery_ = Recovery::None;
    std::optional<double> retryTime;  // While writes fail.
    Failure failure_ = Failure::None;
    bool isBackupFailing = false;
    bool isFolderTaken = false;  // By another copy, after this one lost its lock.
    int lock = -1;
    bool hasChanges = false;
};

}  // namespace vantoria
