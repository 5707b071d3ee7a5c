/*
 * Turns the stored text of a stage into objects in the scene, and a laid-out stage back into text.
 * GenStage looks up the row, parses it into `s` and lets Deserialize build it under an inactive
 * root, which wakes once groups, weather, steps and rewards are in place. `allActors` links the
 * parts: building the groups fills it by entry key, the steps find their targets in it, and
 * Serialize uses it to follow targets that have moved. The groups therefore have to be built
 * before the steps, and targets can be followed only for things that this component built.
 */
#include "battle/stage/stage_serializer.h"

#include "battle/stage/spawner.h"
#include "battle/stage/stage.h"
#include "combat/actors/area.h"
#include "combat/flight/flight.h"
#include "data/balance.h"
#include "engine/assets/templates.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace vantoria {
namespace {

constexpr const char* kBuiltSuffix = "(Gen)";
// A plane scaled up far beyond this meets so many triangles of the ground in each step that the battle stands still.
constexpr float kLargestScaleOfAThing = 20;

// An index outside the table gives the same empty text as a row without data, and callers take
// both to mean that there is nothing to build. The view points into the table's row, so it must
// not outlive it.
std::string_view DataOf(int stageIdx) {
    const auto& rows = Balance::ins->stageBalances;
    return stageIdx >= 0 && stageIdx < std::ssize(rows) ? std::string_view(rows[stageIdx].data) : "";
}

// Rounds to two decimals and drops what is idle at the end: "320.50" becomes "320.5" and "100.00"
// becomes "100". The decimal point stops the stripping, so the zeros of 100 itself survive, and it
// is removed last.
std::string Hundredths(float value) {
    std::string text = FixedText(RoundToInt(value * 100) * 0.01, 2);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// Has to match StageEntry::key character for character, since steps name their targets by it.
std::string KeyOf(const Object& object) {
    return object.name + '$' + StageSerializer::PosAngScaleToString(object);
}

SpawnerData& SpawnerDataOf(Object& zone) {
    SpawnerData* data = zone.Get<SpawnerData>();
    return data ? *data : zone.Add<SpawnerData>();
}

Object* MakeZone(const StageEntry& entry, Object& group) {
    Object& zone = Templates::Get().Load(kZoneFolder + entry.name).Instantiate(&group);
    if (entry.isSpawnerZone()) {
        SpawnerDataOf(zone).SetSpawner(entry.settings);
        LogInfo("{}", entry.key());
    }
    // The stage keeps hold of the player's zone, which is told from the other zones by its name
    // alone.
    if (entry.name == kPlayerZoneName) group.GetInParent<Stage>()->playerSpawnArea = zone.Get<Area>();
    return &zone;
}

Object* MakeWaypoint(const StageEntry& entry, Object& group) {
    // A waypoint has no template; it is a bare object with an Actor, which is enough for a step to
    // have it as a target.
    Object& waypoint = Object::Create(entry.name, &group);
    waypoint.Add<Actor>().markType = MarkType::Objective;
    return &waypoint;
}

// A stage can do without one of its things.
auto MakerFrom(const ThingFolder& folder) {
    // The folder is captured by reference, which holds because the callers pass constants of
    // namespace scope. A temporary folder would dangle.
    return [&folder](const StageEntry& entry, Object& group) -> Object* {
        // The scale is the last of the three parts of a placement. Taking absolute values makes a
        // mirrored scale of -30 fail just like 30, and this happens before anything is
        // instantiated.
        const Vec3 scale = glm::abs(StageSerializer::StrToVec3(Split(entry.placement, '^').back()));
        if (std::max({scale.x, scale.y, scale.z}) > kLargestScaleOfAThing) throw Error("it is scaled up too far");
        if (const Object* original = Templates::Get().Find(folder.PathOf(entry))) return &original->Instantiate(&group);
        LogWarning("{} 없음..", entry.templateName(folder.nameParts));
        return nullptr;
    };
}

}  // namespace

void StageSerializer::Describe(Type<StageSerializer>& type) {
    type.Field("stageRoot", &StageSerializer::stageRoot);
    type.Field("s", &StageSerializer::s);
    type.Action("GetStageFromData", &StageSerializer::GetStageFromData);
    type.Action("Serialize", &StageSerializer::Serialize);
}

void StageSerializer::GenStage(int index) {
    // Both flags are reset before the work starts, and an Error is caught below, so a failed stage
    // also ends with isLoaded set and hasFailed tells the two apart.
    isLoaded = hasFailed = false;
    try {
        if (index >= std::ssize(Balance::ins->stageBalances)) throw Error("the stage table has no such row");
        // Flying the generated stage in its place would pass over what is wrong without a word.
        if (index >= 0 && !Balance::ins->stageBalances[index].unreadable.empty()) {
            throw Error("{}", Balance::ins->stageBalances[index].unreadable);
        }
        GetStageFromData(index);
        // A negative index or a row without data gets here without an error and builds nothing,
        // leaving `s` as it was.
        if (!DataOf(index).empty()) Deserialize();
    } catch (const Error& error) {
        LogError("stage {}: {}", index, error.what());
        hasFailed = true;
    }
    isLoaded = true;
}

void StageSerializer::GetStageFromData(int index) {
    stageIdx = index;
    if (!DataOf(index).empty()) s = StageData::Parse(DataOf(index));
}

// Parses the row afresh instead of using `s`, so rewards can be asked for without an instance and
// without disturbing a stage that is being built.
std::vector<StageReward> StageSerializer::GetRewards(int stageIdx) {
    if (DataOf(stageIdx).empty()) return {};
    try {
        return StageData::Parse(DataOf(stageIdx)).rewardConditions();
    } catch (const Error& error) {
        LogError("stage {}: {}", stageIdx, error.what());
        return {};
    }
}

Stage& StageSerializer::Deserialize() {
    const std::string name = s.stageName + kBuiltSuffix;
    // The search comes before the new root is created, as both carry the same name and it could
    // otherwise find the new one.
    if (Object* earlier = World::Get().Find(name)) {
        earlier->SetActive(false);
        earlier->Destroy();
    }
    // Nothing wakes until all is in its place, and then the stage starts ahead of its actors.
    Object& root = Object::Create(name);
    root.SetActive(false);
    Stage& stage = root.Add<Stage>();
    try {
        Build(stage);
    } catch (const Error&) {
        // The half-built root goes away with all the groups under it, and the error travels on to
        // the caller. An earlier stage of that name is already gone by then.
        root.Destroy();
        throw;
    }
    if (stageRoot) stageRoot->SetActive(false);
    root.SetActive(true);
    return stage;
}

void StageSerializer::Build(Stage& stage) {
    stage.gameMode = Statics::GameMode;
    // Keys left from an earlier build would make the same entries look like duplicates.
    allActors.clear();
    BuildGroup(stage, "areas", s.areas, MakeZone);
    stage.areasRoot = stage.object().Find("areas");
    if (stageIdx < Statics::TimeAttackStageIdx) BuildBackground(stage);
    BuildGroup(stage, "wayPoints", s.wps, MakeWaypoint);
    BuildGroup(stage, "objs", s.objs, MakerFrom(kObjectFolder));
    BuildGroup(stage, "flights", s.flights, MakerFrom(kPlaneFolder));
    BuildGroup(stage, "boss", s.bosses, MakerFrom(kBossFolder));

    stage.time = s.time;
    stage.cloud = s.cloud;
    stage.fog = s.fog;
    stage.rain = s.rain;
    stage.snow = s.snow;
    stage.lightning = s.lightning;
    BuildSteps(stage);
    stage.rewards = s.rewardConditions();
}

void StageSerializer::BuildGroup(Stage& stage, const char* name, const std::vector<std::string>& entries,
                                 const std::function<Object*(const StageEntry&, Object& group)>& make) {
    Object& group = Object::Create(name, &stage.object());
    for (const std::string& text : entries) {
        try {
            const StageEntry entry(text);
            // The key is claimed before the thing is made, so a duplicate is refused without
            // leaving a second object. When the maker returns null, the key stays with an empty
            // actor, and steps pass over it.
            const auto [place, isNew] = allActors.try_emplace(entry.key());
            if (!isNew) throw Error("it is there twice");
            Object* made = make(entry, group);
            if (!made) continue;
            // The template is found by part of the name, but the object takes the entry's full
            // name so that KeyOf can write the same entry again.
            made->name = entry.name;
            ApplyPosAngScale(*made, entry.placement);
            place->second = made->Get<Actor>();
        } catch (const Error& error) {
            throw Error("entry \"{}\": {}", text, error.what());
        }
    }
}

void StageSerializer::BuildBackground(Stage& stage) const {
    const Object* background = Templates::Get().Find("Bgs/" + s.BgName);
    if (!background) return LogWarning("{} 없음..", s.BgName);
    background->Instantiate(&Object::Create("bg", &stage.object()));
}

void StageSerializer::BuildSteps(Stage& stage) const {
    for (const Step& stored : s.steps) {
        Stage::Step& step = stage.steps.emplace_back();
        step.type = stored.type;
        step.duration = stored.duation;
        if (!stored.descriptions.empty()) step.descriptions = {stored.descriptions.front()};
        for (const std::string& key : stored.targets) {
            // A key that is unknown or whose thing has no actor is left out, so the step never
            // starts with an empty target.
            const auto found = allActors.find(key);
            if (found != allActors.end() && found->second) step.targets.push_back(found->second);
        }
        // Counts the targets that were really found: a stored count of 0 and three keys, one
        // without a template, give 2.
        step.targetCnt = stored.targetCnt + static_cast<int>(step.targets.size());
    }
}

std::string StageSerializer::Serialize() {
    stageRoot->SetActive(true);
    // Cuts the suffix that Deserialize added, so "canyon(Gen)" is stored as "canyon". A stage name
    // that itself holds a "(" would be cut there too.
    s.stageName = stageRoot->name.substr(0, stageRoot->name.find('('));
    const Object* background = stageRoot->Find("bg");
    if (background && background->childCount() > 0) s.BgName = background->child(0).name;
    s.areas = WriteGroup("areas");
    s.wps = WriteGroup("wayPoints");
    s.objs = WriteGroup("objs");
    s.flights = WriteGroup("flights");
    s.bosses = WriteGroup("boss");
    // Must come before ToText, so that the steps name their targets by the placements just written
    // into the groups. The rest of `s`, such as weather and rewards, goes out as it was last read
    // or set.
    FollowMovedTargets();

    std::string text = s.ToText();
    LogInfo("{}", text);
    return text;
}

std::vector<std::string> StageSerializer::WriteGroup(std::string_view name) const {
    std::vector<std::string> entries;
    const Object* group = stageRoot->Find(name);
    if (!group) return entries;
    for (Object* thing : group->children()) {
        entries.push_back(KeyOf(*thing));
        // The settings follow as a third "$" part. A zone without SpawnerData is given one here,
        // so writing can add a component to the scene.
        if (StageEntry::IsSpawnerZone(thing->name)) entries.back() += '$' + SpawnerDataOf(*thing).GetDataStr();
    }
    return entries;
}

// A thing's placement is part of its key, so a step would lose a target that was moved since it was built.
void StageSerializer::FollowMovedTargets() {
    for (Step& step : s.steps) {
        for (std::string& key : step.targets) {
            const auto built = allActors.find(key);
            if (built == allActors.end() || !built->second) continue;
            key = KeyOf(built->second->object());
            // The new key is added beside the old one: another step may still use the old key, and
            // the next Serialize looks for the new one. Inserting into a std::map leaves `built`
            // valid.
            allActors[key] = built->second;
        }
    }
}

std::string StageSerializer::Vec3ToStr(Vec3 vector) {
    return Hundredths(vector.x) + '*' + Hundredths(vector.y) + '*' + Hundredths(vector.z);
}

std::string StageSerializer::PosAngScaleToString(const Object& object) {
    return Vec3ToStr(object.position()) + '^' + Vec3ToStr(EulerAngles(object.rotation())) + '^' +
           Vec3ToStr(object.localScale());
}

Vec3 StageSerializer::StrToVec3(std::string_view text) {
    const auto numbers = Split(text, '*');
    Vec3 vector;
    for (int axis = 0; axis < 3; ++axis) {
        // With any other number of parts, such as "1*2", no axis gets a number and the first one
        // throws. The finite check keeps infinities and NaN out of the scene.
        const std::optional<float> number = numbers.size() == 3 ? ParseFloat(numbers[axis]) : std::nullopt;
        if (!number || !std::isfinite(*number)) throw Error("\"{}\" is not x*y*z", text);
        vector[axis] = *number;
    }
    return vector;
}

void StageSerializer::ApplyPosAngScale(Object& object, std::string_view placement) {
    const auto vectors = Split(placement, '^');
    if (vectors.size() != 3) throw Error("\"{}\" is not position^rotation^scale", placement);
    object.SetPose({StrToVec3(vectors[0]), Euler(StrToVec3(vectors[1]))});
    object.SetLocalScale(StrToVec3(vectors[2]));
}

std::string SpawnerData::GetDataStr() {
    // A live spawner is read back first, so changes made to it in the scene are what gets written;
    // without one, the data last set goes out. Empty prefab references are skipped.
    if (const Spawner* spawner = object().Get<Spawner>()) {
        data = {spawner->lv, spawner->maxCnt,      spawner->totalCnt,       spawner->forceStart,
                {},          spawner->markPrefabs, spawner->markTypePrefabs};
        for (const Ref<Flight>& original : spawner->prefabs) {
            if (original) data.prefabs.push_back(original->object().name);
        }
    }
    return WriteRecord(data).Dump();
}

void SpawnerData::SetSpawner(std::string_view text) {
    data = Data::Parse(text);
    Spawner* spawner = object().Get<Spawner>();
    if (!spawner) throw Error("the zone has no spawner");
    spawner->lv = data.lv;
    spawner->maxCnt = data.maxCnt;
    spawner->totalCnt = data.totlaCnt;
    spawner->forceStart = data.forceStart;
    spawner->SetPrefabs(data.prefabs);

    // The two lists belong together by index, so both are cut to the shorter one: three marks with
    // two types leave two pairs.
    const size_t pairs = std::min(data.markPrefabs.size(), data.markTypePrefabs.size());
    spawner->markPrefabs.assign(data.markPrefabs.begin(), data.markPrefabs.begin() + pairs);
    spawner->markTypePrefabs.assign(data.markTypePrefabs.begin(), data.markTypePrefabs.begin() + pairs);
}

}  // namespace vantoria
