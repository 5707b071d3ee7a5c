/*
 * Parses the two save records from JSON text and rejects a save that breaks the game's rules.
 * ReadSave and ReadCloudSave both go through ReadRecords, which fills in absent parts, runs
 * VerifySave and then shortens the nickname. The first broken rule is thrown as an Error.
 * HoldsSoundSave runs the same reading on the stored preferences and turns that Error into a
 * warning and false, which is how Protect learns that a copy is unusable.
 */
#include "data/stored_save.h"

#include <set>

#include "data/balance.h"
#include "engine/core/utf8.h"
#include "engine/device/preferences.h"
#include "engine/scene/type.h"

namespace vantoria {
namespace {

template <class Record>
void RequireNoNull(const std::vector<std::shared_ptr<Record>>& records, std::string_view listName) {
    if (std::ranges::count(records, std::shared_ptr<Record>()) > 0) throw Error("{} holds a null", listName);
}

// keyOf may be a member pointer, which std::invoke also applies through a shared_ptr. A list of
// pointers must therefore pass RequireNoNull first.
template <class Record, class KeyOf>
void RequireUnique(const std::vector<Record>& records, KeyOf keyOf, std::string_view listName) {
    std::set<std::decay_t<std::invoke_result_t<KeyOf, const Record&>>> seen;
    for (const Record& record : records) {
        if (!seen.insert(std::invoke(keyOf, record)).second) throw Error("{} holds something twice", listName);
    }
}

void RequireDate(std::string_view dateText) {
    // An empty text means that there is no date, as in a gift that was reset.
    if (!dateText.empty()) Scheduler::ParseStringToDateTime(dateText);
}

void VerifyPlanes(const SaveRecords& save) {
    if (save.s.vehicleSs.size() != 1) throw Error("there must be exactly one selected plane");
    // The selected plane joins a copy of the others, so a plane that is both selected and in the
    // other list is found to come twice.
    std::vector<std::shared_ptr<VehicleRecord>> planes = save.sl.vehicleSs;
    planes.push_back(save.s.vehicleSs.front());
    RequireNoNull(planes, "vehicleSs");
    RequireUnique(planes, &VehicleRecord::id, "vehicleSs");
    for (const auto& plane : planes) {
        RequireNoNull(plane->statSs, "statSs");
        RequireNoNull(plane->partSs, "partSs");
    }
}

void VerifyProfile(const ProfileRecord& profile) {
    RequireNoNull(profile.rewardableSs, "rewardableSs");
    RequireUnique(profile.rewardableSs, &Rewardable::S::id, "rewardableSs");
    RequireUnique(profile.recordSs, &Record::S::t, "recordSs");
    // Uniqueness was checked above, so each of these ends up with exactly one entry.
    for (const std::string_view id : {Balance::ID_XP, Balance::ID_GOLD, Balance::ID_RUBY}) {
        if (std::ranges::count(profile.rewardableSs, id, &Rewardable::S::id) == 0) throw Error("\"{}\" is missing", id);
    }
}

void VerifyProgress(const ProgressRecord& progress) {
    RequireUnique(progress.stageSs, &StageRecord::stageIdx, "stageSs");
    RequireUnique(progress.rankRewardSs, &IdRecord::id, "rankRewardSs");
    RequireUnique(progress.starRewardSs, &IdRecord::id, "starRewardSs");
    RequireUnique(progress.timeAttackRewardSs, &IdRecord::id, "timeAttackRewardSs");
    RequireUnique(progress.tutorialSs, &IdRecord::id, "tutorialSs");
    for (const ShopRecord& purchases : progress.shopSs) RequireDate(purchases.buyDate);
    for (const auto& gift : {progress.dailyRewardS, progress.randomSupplyS}) {
        // VerifySave can also be handed records that never went through FillIn.
        if (!gift) continue;
        RequireDate(gift->date);
        if (gift->idx < 0) throw Error("a count of gifts is below 0");
    }
}

template <class Record>
void FillIn(std::shared_ptr<Record>& record) {
    if (!record) record = std::make_shared<Record>();
}

SaveRecords ReadRecords(const Json& profile, const Json& progress) {
    if (!profile.IsObject() || !progress.IsObject()) throw Error("a record is missing");
    SaveRecords save{ReadSavedRecord<ProfileRecord>(profile), ReadSavedRecord<ProgressRecord>(progress)};
    // User dereferences the gift records without a check, so a null is replaced here, before the
    // records are handed out.
    FillIn(save.sl.dailyRewardS);
    FillIn(save.sl.randomSupplyS);
    FillIn(save.sl.optionS);
    VerifySave(save);
    // Every save would carry a nickname of megabytes to the disk again.
    save.s.nick = FirstCharacters(save.s.nick, ProfileRecord::kNickCharacterLimit);
    return save;
}

// A store without either record is sound: it is a first start.
bool HoldsSoundSave(const Json& store) {
    // With just one of the two present, this goes on and fails below: half a save is not a first
    // start.
    if (!store.Find(kProfileKey) && !store.Find(kProgressKey)) return true;
    try {
        if (!store[kProfileKey].IsString() || !store[kProgressKey].IsString()) throw Error("a record is missing");
        // The records are dropped; only whether reading them throws matters.
        ReadSave(store[kProfileKey].AsString(), store[kProgressKey].AsString());
        return true;
    } catch (const Error& error) {
        LogWarning("a save cannot be used: {}", error.what());
        return false;
    }
}

}  // namespace

SaveRecords ReadSave(std::string_view profileText, std::string_view progressText) {
    return ReadRecords(Json::Parse(profileText), Json::Parse(progressText));
}

SaveRecords ReadCloudSave(std::string_view document) {
    const Json both = Json::Parse(document);
    return ReadRecords(both[kProfileKey], both[kProgressKey]);
}

void VerifySave(const SaveRecords& save) {
    VerifyPlanes(save);
    VerifyProfile(save.s);
    VerifyProgress(save.sl);
}

void ProtectStoredSave() {
    Preferences::Get().Protect({kProfileKey, kProgressKey}, HoldsSoundSave);
}

}  // namespace vantoria
