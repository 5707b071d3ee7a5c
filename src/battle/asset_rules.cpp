/*
 * Checks the battle's assets for mistakes that would otherwise show only in play. Stage files are
 * read one by one, and their things, zones, rewards and steps are held against the templates and
 * against each other. Two further checks cover generated stages: which planes they may field, and
 * whether their start zones clear the ground of every background. Problems are collected in the
 * AssetCheck, so one run can report many.
 */
#include "battle/asset_rules.h"

#include <set>

#include "battle/stage/spawner.h"
#include "battle/stage/stage.h"
#include "battle/stage/stage_serializer.h"
#include "combat/actors/area.h"
#include "combat/actors/side.h"
#include "combat/flight/flight.h"
#include "combat/flight/flight_setup.h"
#include "combat/skills/deploy_item.h"
#include "data/asset_rules.h"
#include "data/balance.h"
#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "engine/assets/templates.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "engine/scene/type.h"
#include "engine/scenery/terrain.h"
#include "foundation/game_manager.h"

namespace vantoria {
namespace {

constexpr int kMostStars = 3;
// A plane that starts this far above the ground has time to pull up.
constexpr float kStartClearance = 40;
// A peak narrower than this may lie between two samples and go unseen.
constexpr float kGroundSampleStep = 20;

// Start points spread over twice their zone, whichever way that is turned.
bool StartsInClearAir(Vec3 center, Vec3 scale, const Object& background) {
    const Terrain* terrain = background.GetInChildren<Terrain>();
    // Half the diagonal of the doubled zone, so the square that is sampled covers it at any turn.
    // A scale of 30 by 40 gives a reach of 50, and samples at -50, -30, -10, 10, 30 and 50 along
    // each side.
    const float reach = length(Vec2{scale.x, scale.z});
    // Without a terrain, or with one that lies below zero, the ground counts as 0.
    float highest = 0;
    for (float x = -reach; terrain && x <= reach; x += kGroundSampleStep) {
        for (float z = -reach; z <= reach; z += kGroundSampleStep) {
            highest = std::max(highest, terrain->HeightAt(center.x + x, center.z + z));
        }
    }
    // Measured from the lowest start. With the center at 100 and a height scale of 10 that is 90,
    // so the ground has to stay below 50.
    return center.y - scale.y > highest + kStartClearance;
}

// The result's total leaves hidden rewards out, so hidden money would be paid without being shown.
void RequireNoHiddenMoney(AssetCheck& check, std::string_view where, const std::vector<StageReward>& rewards) {
    for (const StageReward& reward : rewards) {
        check.Require(!reward.isHide || !IsCurrency(reward.rewardableQ.id),
                      "{}: a hidden reward pays \"{}\", which the result's total would leave out", where,
                      reward.rewardableQ.id);
    }
}

// A mine that goes off is nobody's kill.
bool CanBeCountedOn(const Object& enemy) {
    const auto* item = enemy.Get<DeployItem>();
    return !item || !item->isExplosive;
}

// Checks one stage file and is used once for each, since its fields build up during the run. It
// keeps a reference to the check, which has to outlive it.
class StageFileCheck {
public:
    StageFileCheck(AssetCheck& check, std::string path) : check(check), path(std::move(path)) {}

    // The order matters. The background is found before the zones are measured against it, and the
    // steps come last, because they look up the things that the earlier parts noted and use up the
    // enemies that those counted.
    void Run() {
        data = ReadRecord<StageData>(Assets::Get().ReadJson(path));
        const int stageIdx = ParseInt(data.stageName).value_or(Statics::NoStage);
        // The number is padded to three digits, so the name "7" belongs to stages/007.json.
        Require(path == fmt::format("stages/{:03}.json", stageIdx), "\"stageName\" is not the file's number");
        // Time attack and the numbers after it are held to no background and no rewards. The
        // background then stays null, and the test for clear air is passed over.
        if (stageIdx < Statics::TimeAttackStageIdx) {
            background = Templates::Get().Find("Bgs/" + data.BgName);
            Require(background, "there is no background \"{}\"", data.BgName);
            CheckRewards();
        }
        CheckZones();
        for (const std::string& text : data.wps) Note(text, Kind::Waypoint);
        CheckThings(data.objs, kObjectFolder);
        CheckThings(data.flights, kPlaneFolder);
        CheckThings(data.bosses, kBossFolder);
        Require(!data.steps.empty(), "there are no steps");
        for (const StageData::Step& step : data.steps) CheckStep(step, stageIdx >= Statics::TimeAttackStageIdx);
    }

private:
    enum class Kind { Scenery, Waypoint, SpawnerZone, Friend, Enemy };

    template <class... Args>
    bool Require(bool holds, fmt::format_string<Args...> format, Args&&... args) {
        // Puts the file's path before the message, and hands the outcome back so that a caller can
        // stop where going on makes no sense.
        return check.Require(holds, "{}: {}", path, fmt::format(format, std::forward<Args>(args)...));
    }

    // Gives position, rotation and scale.
    std::array<Vec3, 3> Note(const std::string& text, Kind kind) {
        // Records the entry under the key by which steps name their targets. A second entry with
        // the same key is reported, and the first one's kind stays.
        const StageEntry entry(text);
        Require(things.emplace(entry.key(), kind).second, "\"{}\" is there twice", text);
        const auto parts = Split(entry.placement, '^');
        // Thrown and not merely reported, as there are no vectors to return. This ends the check
        // of this file, and CheckStageFiles goes on with the next.
        if (parts.size() != 3) throw Error("\"{}\" is not position^rotation^scale", text);
        return {StageSerializer::StrToVec3(parts[0]), StageSerializer::StrToVec3(parts[1]),
                StageSerializer::StrToVec3(parts[2])};
    }

    void CheckRewards() {
        int stars = 0;
        bool hasStarForClearing = false;
        for (const StageReward& reward : data.rewardConditions()) {
            RequireGrantable(check, path, reward.rewardableQ.id);
            // Only visible rewards count as stars; a hidden one must still be grantable.
            stars += reward.isHide ? 0 : 1;
            hasStarForClearing |= reward.type == StageReward::Type::Clear && !reward.isHide;
        }
        Require(hasStarForClearing, "without a visible Clear reward a win may not open the next stage");
        Require(stars <= kMostStars, "more than {} rewards are visible", kMostStars);
        RequireNoHiddenMoney(check, path, data.rewardConditions());
    }

    void CheckZones() {
        bool hasStart = false, hasBattleZone = false;
        for (const std::string& text : data.areas) {
            const StageEntry entry(text);
            // Noted before its template is looked up, so a step that targets the zone does not
            // fail as well when only the template is missing.
            const auto [position, angles, scale] =
                Note(text, entry.isSpawnerZone() ? Kind::SpawnerZone : Kind::Scenery);
            const Area* zone = Templates::Get().Find<Area>(kZoneFolder + entry.name);
            if (!Require(zone, "there is no zone \"{}\"", entry.name)) continue;
            hasBattleZone |= zone->type == Area::Type::Battle;
            if (entry.isSpawnerZone()) CheckSpawner(entry);
            if (entry.name != kPlayerZoneName) continue;
            hasStart = true;
            // Passes when there is no background, whose absence has been reported already where
            // one is needed.
            Require(!background || StartsInClearAir(position, scale, *background),
                    "the player may start in the ground");
        }
        Require(hasStart && hasBattleZone, "a stage needs \"{}\" and a Battle zone", kPlayerZoneName);
    }

    void CheckSpawner(const StageEntry& entry) {
        const auto settings = ReadRecord<SpawnerSettings>(Json::Parse(entry.settings));
        Require(settings.forceStart && settings.lv > 0 && !settings.prefabs.empty(),
                "\"{}\" needs \"forceStart\", a level and planes", entry.key());
        for (const std::string& id : settings.prefabs) {
            Require(Templates::Get().Find(kPlaneFolder.path + id), "there is no plane \"{}\"", id);
        }
        // Enemies that will come are counted beside those already placed. Spawners of allies and
        // those with a maxCnt of 0 add nothing.
        if (entry.name != "spawn_ally" && settings.maxCnt > 0) enemiesLeft += settings.totlaCnt;
    }

    void CheckThings(const std::vector<std::string>& entries, const ThingFolder& folder) {
        for (const std::string& text : entries) {
            const StageEntry entry(text);
            const Object* original = Templates::Get().Find(folder.PathOf(entry));
            Require(original, "there is no template \"{}\"", folder.PathOf(entry));
            // Anything with an Actor is first taken for an enemy. The lines below turn it into a
            // friend if "_A_" is in its name, and into scenery if it is a mine, so that no step
            // can count on it. A missing template counts as scenery, which keeps the null pointer
            // away from CanBeCountedOn.
            Kind kind = original && original->Get<Actor>() ? Kind::Enemy : Kind::Scenery;
            if (kind == Kind::Enemy && entry.name.find("_A_") != std::string::npos) kind = Kind::Friend;
            if (original) CheckName(entry, *original);
            if (kind == Kind::Enemy && !CanBeCountedOn(*original)) kind = Kind::Scenery;
            if (kind == Kind::Enemy) ++enemiesLeft;
            Note(text, kind);
        }
    }

    // A boss's number is only dropped from a name of five parts; in a shorter one, side and level are misread.
    void CheckName(const StageEntry& entry, const Object& original) {
        if (!original.Get<Destroyable>()) return;
        const bool isPlane = original.Get<Flight>() != nullptr;
        // A plane's name is read as it stands, while the names of other actors are normalised
        // first.
        const auto spawn =
            isPlane ? SpawnName::OfPlane(entry.name) : SpawnName::OfActor(SpawnName::Normalize(entry.name));
        Require(spawn.has_value(), "\"{}\" does not end as \"_R_1\" does, or a boss's as \"_R_1_B\"", entry.name);
    }

    // Uses up the enemies in the order of the steps. With 8 in the stage, a Destroy step with 2
    // targets leaves 6, a DestroyCnt of 5 leaves 1 and an Exploit leaves 0; one more Exploit would
    // give -1 and be reported.
    void CheckStep(const StageData::Step& step, bool isTimeAttack) {
        for (const std::string& line : step.descriptions) {
            Require(Localization::Get().HasTerm(line), "the description \"{}\" is no term", line);
        }
        switch (step.type) {
            case StepType::MoveTo: return CheckTargets(step, {Kind::Waypoint, Kind::Friend});
            case StepType::Activate:
            case StepType::SpawnEnemy: return CheckTargets(step, {Kind::SpawnerZone, Kind::Friend, Kind::Enemy});
            case StepType::Destroy:
            case StepType::Boss:
                Require(step.targetCnt == 0, "the targets are added to \"targetCnt\", which must be 0");
                enemiesLeft -= static_cast<int>(step.targets.size());
                // Friends and mines do not fit here, even when they exist in the stage.
                return CheckTargets(step, {Kind::Enemy});
            case StepType::DestroyCnt:
            case StepType::DestroyForAutoStage:
            case StepType::Exploit:
                enemiesLeft -= step.type == StepType::Exploit ? 1 : step.targetCnt;
                // Time attack is exempt, so the count may fall below zero there.
                Require(enemiesLeft >= 0 || isTimeAttack, "the enemies run out before a step is done");
                return;
            case StepType::Survive: Require(step.duation > 0, "a Survive step needs a duration"); return;
            // A new step type needs a case of its own above, or every stage that uses it fails
            // here.
            default: Require(false, "nothing completes a step of type {}", static_cast<int>(step.type));
        }
    }

    void CheckTargets(const StageData::Step& step, const std::set<Kind>& fitting) {
        Require(!step.targets.empty(), "a {} step needs targets", EnumName(step.type));
        for (const std::string& key : step.targets) {
            // Whether the key is known is asked first, since at() throws for one that is not.
            Require(things.contains(key) && fitting.contains(things.at(key)), "\"{}\" is no target for a {} step", key,
                    EnumName(step.type));
        }
    }

    AssetCheck& check;
    std::string path;
    StageData data;
    const Object* background = nullptr;
    std::map<std::string, Kind> things;
    // Enemies that the steps looked at so far have not used up.
    int enemiesLeft = 0;
};

// A name that cannot be read as a plane's counts as no enemy.
bool IsEnemyPlane(std::string_view name) {
    const auto spawn = SpawnName::OfPlane(name);
    return spawn && spawn->side == kEnemySide;
}

// The enemy planes that a hand-made stage brings in: placed ones and those of its enemy spawners.
std::set<std::string> EnemyPlanesOf(const StageData& data) {
    std::set<std::string> planes;
    for (const std::string& text : data.flights) {
        const StageEntry entry(text);
        // Cut down to the template's name, the form in which spawners list their planes, so that
        // both sources meet in one set and copies count once.
        if (IsEnemyPlane(entry.name)) planes.insert(entry.templateName(kPlaneFolder.nameParts));
    }
    for (const std::string& text : data.areas) {
        const StageEntry entry(text);
        // Leaves out the allies' spawner, as CheckSpawner does in its count.
        if (!entry.isSpawnerZone() || entry.name == "spawn_ally") continue;
        const auto settings = ReadRecord<SpawnerSettings>(Json::Parse(entry.settings));
        planes.insert(settings.prefabs.begin(), settings.prefabs.end());
    }
    return planes;
}

// The same for a stage stored as a template, whose planes are its children and whose spawners hold templates.
std::set<std::string> EnemyPlanesOf(const Object& stored) {
    std::set<std::string> planes;
    // Planes and spawners that are still switched off in the template count too, as they may be
    // switched on during the battle.
    for (const Flight* plane : stored.GetAllInChildren<Flight>(Inactive::Included)) {
        const std::string& name = plane->object().name;
        if (IsEnemyPlane(name)) planes.insert(StageEntry::TemplateNameOf(name, kPlaneFolder.nameParts));
    }
    for (const Spawner* spawner : stored.GetAllInChildren<Spawner>(Inactive::Included)) {
        if (spawner->faction == UserData::Faction::Alliance) continue;
        for (const Ref<Flight>& original : spawner->prefabs) {
            // Taken whole, because this is the template itself and not a placed copy with side and
            // level in its name.
            if (original) planes.insert(original->object().name);
        }
    }
    return planes;
}

}  // namespace

void CheckStageFiles(AssetCheck& check) {
    for (const std::string& path : Assets::Get().List("stages", ".json")) {
        // Inside the loop, so that a file that cannot be read is reported and the others are still
        // checked.
        try {
            StageFileCheck(check, path).Run();
        } catch (const Error& error) {
            check.Fail("{}: {}", path, error.what());
        }
    }
    // Stages stored as templates get only the test for hidden money.
    for (const Stage* stored : Templates::Get().LoadAll<Stage>("Stages/Scenarios")) {
        RequireNoHiddenMoney(check, stored->object().name, stored->rewards);
    }
}

// Walks the stages in ascending order and gathers the enemy planes of the hand-made ones. A
// generated stage may field only what has been gathered by then. If stages 0 to 4 bring in two
// planes and stage 5 is generated with three, the third is reported.
void CheckGeneratedPlanes(AssetCheck& check) {
    const auto* setup = check.Scene(kBattleScene).GetInChildren<FlightSetup>(Inactive::Included);
    if (!check.Require(setup, "the battle has no plane list for generated stages")) return;
    std::set<std::string> broughtIn;
    for (int stageIdx = 0; stageIdx < Statics::OpenStageCnt; ++stageIdx) {
        const auto* stored = Templates::Get().Find<Stage>(fmt::format("Stages/Scenarios/{:03}", stageIdx));
        if (stored && !stored->isAutoGen) {
            broughtIn.merge(EnemyPlanesOf(stored->object()));
            continue;
        }
        // The stage's file counts only where no template is stored. A stored stage marked as
        // generated gets past both branches and is checked below.
        if (const std::string text = Balance::ReadStageData(stageIdx); !stored && !text.empty()) {
            broughtIn.merge(EnemyPlanesOf(StageData::Parse(text)));
            continue;
        }
        const auto& names = setup->flightNames;
        // The span must not be asked for more names than the list has, which is why the list's
        // size goes into the count.
        for (const std::string& name : std::span(names).first(Stage::GeneratedPlaneCnt(stageIdx, names.size()))) {
            check.Require(broughtIn.contains(name), "generated stage {} fields \"{}\" before a stage brings it in",
                          stageIdx, name);
        }
    }
}

// Holds every start zone against every background, so a new background can make an old stage fail.
void CheckGeneratedStart(AssetCheck& check) {
    for (const Stage* stage : Templates::Get().LoadAll<Stage>("Stages/Scenarios")) {
        // A generated boss starts in the enemy's zone, and spreads as the player does.
        for (const Ref<Area>& start :
             {stage->playerSpawnArea, stage->enemySpawner ? stage->enemySpawner->area : nullptr}) {
            // Null when the stage has no enemy spawner or leaves the zone unset.
            if (!start) continue;
            const Object& zone = start->object();
            for (const Object* background : Templates::Get().LoadAll("Bgs")) {
                check.Require(StartsInClearAir(zone.position(), zone.localScale(), *background),
                              "\"{}\" reaches into the ground of \"{}\"", zone.path(), background->name);
            }
        }
    }
}

}  // namespace vantoria
