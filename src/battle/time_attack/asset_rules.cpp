/*
 * Holds the time attack template against the stage text and the balance tables, and reports what
 * does not fit through the AssetCheck it is given. CheckTimeAttack finds the template and passes
 * it to both helpers. Where a later check would read what an earlier one found missing, the
 * function returns instead.
 */
#include "battle/time_attack/asset_rules.h"

#include "battle/stage/stage_data.h"
#include "battle/time_attack/flow_manager.h"
#include "battle/time_attack/wave.h"
#include "data/balance.h"
#include "engine/assets/templates.h"
#include "engine/scene/type.h"
#include "foundation/statics.h"

namespace vantoria {
namespace {

void CheckStage(AssetCheck& check, const TimeAttackFlowManager& flow) {
    const std::string text = Balance::ReadStageData(Statics::TimeAttackStageIdx);
    if (!check.Require(!text.empty(), "time attack has no stage file")) return;
    const StageData stage = StageData::Parse(text);
    check.Require(stage.areas.size() >= 2, "time attack needs a second zone for its enemies to come from");

    // The size is tested first, so front() is not called on an empty list. A duration of 0 fails
    // as well.
    const bool hasClock =
        stage.steps.size() == 1 && stage.steps.front().type == StepType::Survive && stage.steps.front().duation > 0;
    if (!check.Require(hasClock, "time attack needs exactly one step, a timed Survive")) return;
    // Strictly greater: for a step of 180 seconds an interval of 180 fails and 181 passes.
    check.Require(flow.BehemothSpawnTargetTime > stage.steps.front().duation,
                  "the whale refills the clock, so with an interval within the step's duration it never runs out");
}

void CheckTables(AssetCheck& check, const TimeAttackFlowManager& flow) {
    const Balance& tables = *Templates::Get().Load("0_global").GetInChildren<Balance>();
    const auto planes = tables.playerFlights<Rewardable>();
    for (int star = 1; star <= Wave::kHighestStar; ++star) {
        check.Require(std::ranges::count(planes, star, &Rewardable::star) > 0, "the waves need a plane of {} stars",
                      star);
    }
    // SendCrew passes over a missing group in silence, so a plane in a slot beyond CrewGroups
    // would arrive without switching one on.
    check.Require(flow.CrewGroups.size() >= tables.priceCrewSlots.size(), "each crew slot needs a crew group");
}

}  // namespace

void CheckTimeAttack(AssetCheck& check) {
    const auto* flow = Templates::Get().Find<TimeAttackFlowManager>("StageEditor/timeAttack");
    if (!check.Require(flow != nullptr, "time attack has no template")) return;
    CheckStage(check, *flow);
    CheckTables(check, *flow);
}

}  // namespace vantoria
