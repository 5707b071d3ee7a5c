/*
 * Turns a stage's stored text into a record and back, and takes apart the smaller texts for single
 * entries and spawner settings. The field names given in the Describe functions tie the records to
 * their JSON form. StageEntry works on plain text instead, with "$" between its parts.
 */
#include "battle/stage/stage_data.h"

#include "engine/scene/type.h"

namespace vantoria {

void StageData::Step::Describe(vantoria::Type<Step>& type) {
    type.Field("type", &Step::type);
    // The string is the name used in stored data, so its spelling has to stay: text saved under it
    // would not match another one.
    type.Field("duation", &Step::duation);
    type.Field("targetCnt", &Step::targetCnt);
    type.Field("descriptions", &Step::descriptions);
    type.Field("targets", &Step::targets);
}

void StageData::Reward::Describe(vantoria::Type<Reward>& type) {
    type.Field("type", &Reward::type);
    type.Field("targetVal", &Reward::targetVal);
    type.Field("rewardableId", &Reward::rewardableId);
    type.Field("rewardableQ", &Reward::rewardableQ);
    type.Field("isHide", &Reward::isHide);
}

void StageData::Describe(Type<StageData>& type) {
    type.Field("stageName", &StageData::stageName);
    type.Field("BgName", &StageData::BgName);
    type.Field("time", &StageData::time);
    type.Field("cloud", &StageData::cloud);
    type.Field("fog", &StageData::fog);
    type.Field("rain", &StageData::rain);
    type.Field("snow", &StageData::snow);
    type.Field("lightning", &StageData::lightning);
    type.Field("steps", &StageData::steps);
    type.Field("rewards", &StageData::rewards);
    type.Field("areas", &StageData::areas);
    type.Field("wps", &StageData::wps);
    type.Field("objs", &StageData::objs);
    type.Field("flights", &StageData::flights);
    type.Field("bosses", &StageData::bosses);
}

StageData StageData::Parse(std::string_view text) {
    return ReadSavedRecord<StageData>(Json::Parse(text));
}

std::string StageData::ToText() const {
    return WriteRecord(*this).Dump();
}

// Builds one condition for each stored reward, in the same order and with the hidden ones
// included. The flat id and quantity become one nested value.
std::vector<StageReward> StageData::rewardConditions() const {
    std::vector<StageReward> conditions;
    for (const Reward& reward : rewards) {
        conditions.push_back({reward.type, reward.targetVal, {reward.rewardableId, reward.rewardableQ}, reward.isHide});
    }
    return conditions;
}

// Splits at the first two "$" signs: "tower 2$P$S" gives the name "tower 2", the placement "P" and
// the settings "S". Any further "$" stays in the settings. The name must not be empty, but the
// placement may be.
StageEntry::StageEntry(std::string_view text) {
    const size_t nameEnd = text.find('$');
    if (nameEnd == 0 || nameEnd == std::string_view::npos) throw Error("expected a name, \"$\" and a placement");
    const size_t placementEnd = text.find('$', nameEnd + 1);
    name = text.substr(0, nameEnd);
    // Without a second "$" the length comes out far too large, and substr cuts it to the end of
    // the text.
    placement = text.substr(nameEnd + 1, placementEnd - nameEnd - 1);
    if (placementEnd != std::string_view::npos) settings = text.substr(placementEnd + 1);
}

// Keeps the first parts of the word before any space. "tower_big_02 (1)" gives "tower" for 1 part
// and "tower_big" for 2. With 3 or more the underscores run out and the whole "tower_big_02" is
// returned.
std::string StageEntry::TemplateNameOf(std::string_view name, int parts) {
    const std::string_view word = name.substr(0, name.find(' '));
    size_t end = word.find('_');
    for (; parts > 1 && end != std::string_view::npos; --parts) end = word.find('_', end + 1);
    return std::string(word.substr(0, end));
}

// Matches whole names, so "spawn_enemy4" or a name with a suffix is not a spawner's zone.
bool StageEntry::IsSpawnerZone(std::string_view name) {
    return name == "spawn_ally" || name == "spawn_enemy" || name == "spawn_enemy2" || name == "spawn_enemy3";
}

void SpawnerSettings::Describe(Type<SpawnerSettings>& type) {
    type.Field("lv", &SpawnerSettings::lv);
    type.Field("maxCnt", &SpawnerSettings::maxCnt);
    // Stored under this spelling, unlike the Spawner's own totalCnt.
    type.Field("totlaCnt", &SpawnerSettings::totlaCnt);
    type.Field("forceStart", &SpawnerSettings::forceStart);
    type.Field("prefabs", &SpawnerSettings::prefabs);
    type.Field("markPrefabs", &SpawnerSettings::markPrefabs);
    type.Field("markTypePrefabs", &SpawnerSettings::markTypePrefabs);
}

SpawnerSettings SpawnerSettings::Parse(std::string_view text) {
    return ReadSavedRecord<SpawnerSettings>(Json::Parse(text));
}

}  // namespace vantoria
