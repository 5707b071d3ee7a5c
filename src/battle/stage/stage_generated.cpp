// Stages and waves that are made by rule from a level. The same level always gives the same objective.
#include "battle/director/game_info.h"
#include "battle/director/gm.h"
#include "battle/stage/spawner.h"
#include "battle/stage/stage.h"
#include "battle/stage/stage_progress.h"
#include "combat/actors/area.h"
#include "combat/actors/controllable.h"
#include "combat/actors/side.h"
#include "combat/flight/flight_setup.h"
#include "engine/assets/localization.h"
#include "engine/assets/templates.h"
#include "engine/core/number_text.h"
#include "foundation/utility.h"

namespace vantoria {
namespace {

constexpr float kBossDelaySeconds = 1;
constexpr int kLevelsPerKill = 10;
constexpr int kLevelsPerPlaneType = 5;
constexpr float kDawn = 7, kDusk = 18, kEvening = 17;

// Seconds to survive and points to earn grow alike, five at a time.
int Growth(int lv) {
    // Level 10 gives 5 * 3 = 15, which makes 45 seconds to survive or 35 points to earn; level 1
    // rounds 0.3 down and adds nothing.
    return 5 * RoundToInt(0.3F * static_cast<float>(lv));
}

int Ceiling(float value) {
    return static_cast<int>(std::ceil(value));
}

void SwitchSpawner(const Ref<Spawner>& spawner, bool isOn) {
    if (spawner) spawner->object().SetActive(isOn);
}

void FillSpawner(const Ref<Spawner>& spawner, int maxCnt, std::span<const std::string> planeIds) {
    if (!spawner) return;
    spawner->maxCnt = maxCnt;
    spawner->SetPrefabs(planeIds);
}

}  // namespace

void Stage::Generate() {
    // A negative Statics::StageIdx keeps the stage's own index. This has to be settled first,
    // because the name, the step and the rewards are all derived from it.
    if (Statics::StageIdx >= 0) stageIdx = Statics::StageIdx;
    object().name = PaddedText(stageIdx, 3);
    steps = {Step(*this, Statics::GetStageType(stageIdx), stageIdx)};
    rewards = GetStageRewards(stageIdx);
}

// Besides filling in the objective, this sets up the owner's spawners for the level, so making a
// step has effects beyond the step itself.
Stage::Step::Step(Stage& owner, Type kind, int lv) : type(kind), stage(owner) {
    bool scalesAllies = true;
    switch (kind) {
        case Type::DestroyCnt:
        case Type::DestroyForAutoStage:
            // From here on the step counts kills like any DestroyCnt step, and `kind` remembers
            // which text to show. Level 25 asks for 25 / 10 + 2 = 4 kills.
            type = Type::DestroyCnt;
            targetCnt = lv / kLevelsPerKill + 2;
            descriptions = {kind == type ? Translate("F1_GoalDestroyCnt", targetCnt) : Translate("GoalDestroyAll")};
            break;
        case Type::Survive:
            duration = static_cast<float>(Growth(lv) + 30);
            descriptions = {Translate("F1_GoalSurvive", duration)};
            scalesAllies = false;
            break;
        case Type::Exploit:
            targetCnt = Growth(lv) + 20;
            descriptions = {Translate("F1_GoalExploit", targetCnt)};
            break;
        case Type::DestroyForWave:
            targetCnt = lv + 1;
            descriptions = {Translate("F1_GoalWave", lv + 1)};
            scalesAllies = false;
            break;
        case Type::Boss:
            // The callback holds the stage and the level but not this step, which is a temporary
            // that gets copied into `steps`. It leaves without the spawner setup below, since
            // SpawnGeneratedBoss does its own.
            Utility::ins->DelayCall(owner, kBossDelaySeconds, [&owner, lv] { owner.SpawnGeneratedBoss(lv); });
            return;
        default: return;
    }
    owner.SetupSpawners(*this, true, scalesAllies, true, lv);
    if (targetCnt > 0) StageProgress::onTargets.Raise(0, targetCnt);
}

void Stage::SpawnGeneratedBoss(int lv) {
    // The call comes a second after the step was made, so the battle may have ended in the
    // meantime.
    if (!flightSetup || flightSetup->flightNames.empty() || !enemySpawner || hasEnded()) return;
    const auto& names = flightSetup->flightNames;
    // The level's area picks the plane, and areas beyond the end of the list share the last name.
    const std::string& id = names[std::min<size_t>(lv / Statics::StagesPerArea, names.size() - 1)];
    const PosRot start = enemySpawner->area->GetRandomPosFwdRot();
    Object& boss = Templates::Get().Load(Statics::vehiclePath + id).Instantiate(start.pose());
    boss.name = SpawnName{std::string(kEnemySide), 1, true}.AppendedTo(id);

    // The boss joins the current step as a target, which is how CountKill recognises its death.
    step()->targets.emplace_back(boss.Get<Actor>());
    SetupSpawners(*step(), false, false, false, lv);
    GM::ins->OnSpawnBoss(*boss.Get<Actor>());
}

// `useSpawner` turns all three spawners on, and the two force flags then choose which of them are
// refilled for the level. SpawnGeneratedBoss passes false for all three, which switches every
// spawner off so that the boss comes alone.
int Stage::SetupSpawners(const Step&, bool useSpawner, bool forceUseAllySpawner, bool forceUseEnemySpawner, int lv) {
    SwitchSpawner(allySpawner, useSpawner);
    SwitchSpawner(enemySpawner, useSpawner || forceUseEnemySpawner);
    SwitchSpawner(enemySpanwer2, useSpawner || forceUseEnemySpawner);

    if (useSpawner) {
        const auto placeInArea = static_cast<float>(lv % Statics::StagesPerArea);
        const int crowd = Ceiling(placeInArea * 0.3F + Statics::Scatter(lv, 789.012F) * 3);
        // Level 25 gives 2.5 * 0.5 = 1.25, rounded up to 2. The enemy's limit is then 2 + 2 = 4
        // above the allies' when both are filled.
        const int reinforcements = Ceiling(static_cast<float>(lv) / 10 * 0.5F);
        std::span<const std::string> planeIds;
        if (flightSetup) planeIds = flightSetup->flightNames;
        planeIds = planeIds.first(GeneratedPlaneCnt(lv, planeIds.size()));
        if (forceUseAllySpawner) FillSpawner(allySpawner, crowd - 1, planeIds);
        if (forceUseEnemySpawner) FillSpawner(enemySpawner, crowd + reinforcements + 1, planeIds);
    }
    return enemySpawner ? enemySpawner->totalCnt : 0;
}

size_t Stage::GeneratedPlaneCnt(int lv, size_t nameCnt) {
    // Level 12 allows 12 / 5 + 1 = 3 types. The cap matters to SetupSpawners, as taking more names
    // from the span than it holds is undefined; without a flight setup the result is 0.
    return std::min<size_t>(lv / kLevelsPerPlaneType + 1, nameCnt);
}

void Stage::SetupAutoBg(int seed) {
    const std::vector<std::string>& names = GameInfo::ins->bgNames;
    if (!names.empty()) Templates::Get().Load("Bgs/" + names[seed % names.size()]).Instantiate(Pose{});

    const bool isByDay = Statics::Scatter(seed, 567.891F) > 0.5F;
    time = Lerp(isByDay ? kDawn : 0, isByDay ? kDusk : 24, Statics::Scatter(seed, 123.456F));
    // Whatever was drawn, the hour ends up between 7 and 18: a night draw of 3 becomes 17, while
    // one of 12 stays.
    if (time > kDusk || time < kDawn) time = kEvening;
    cloud = 1.0F / 6;
    const float haze = Statics::Scatter(seed, 678.901F);
    // A draw of 0.15 is stretched to a fog of 0.5, and anything above 0.3 gets the same light 0.2.
    fog = haze > 0.3F ? 0.2F : haze * 3.3333333F;
    ApplyWeather();
}

}  // namespace vantoria
