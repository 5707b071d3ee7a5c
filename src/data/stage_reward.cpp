/*
 * Lists a stage reward's fields for the data, words its condition for the player, builds the three
 * rewards of a generated stage from its index, and sums rewards of the same id into a list of
 * totals.
 */
#include "data/stage_reward.h"

#include "data/balance.h"
#include "engine/assets/localization.h"
#include "engine/scene/type.h"
#include "foundation/statics.h"

namespace vantoria {

void StageReward::Describe(vantoria::Type<StageReward>& type) {
    type.Field("type", &StageReward::type);
    type.Field("targetVal", &StageReward::targetVal);
    type.Field("rewardableQ", &StageReward::rewardableQ);
    // isClear is not among the fields, so it keeps its default of false when a reward is read.
    type.Field("isHide", &StageReward::isHide);
}

std::string StageReward::conditionText() const {
    switch (type) {
        case Type::Time: return Translate("St_R_Time", targetVal);
        // The target is a share, so 0.5 is shown as 50.
        case Type::Hp: return Translate("St_R_Hp", targetVal * 100);
        case Type::Exploit: return Translate("St_R_Exploit", targetVal);
        case Type::Clear: return Translate("St_R_Clear");
    }
    return {};
}

void AddToTotals(std::vector<Rewardable::Q>& totals, const Rewardable::Q& added) {
    const auto same = std::ranges::find(totals, added.id, &Rewardable::Q::id);
    if (same == totals.end()) {
        totals.emplace_back(added.id, added.krw);
    } else {
        same->krw += added.krw;
    }
}

std::vector<StageReward> GetStageRewards(int stageIdx) {
    using Kind = StageReward::Type;
    // Indexes start at 0 but amounts grow from 1: index 4 pays 20 experience, then 150 and 200
    // gold.
    const int number = stageIdx + 1;
    // Nobody can finish surviving sooner, so such a stage asks for more hit points instead.
    const bool hasFixedLength = Statics::GetStageType(stageIdx) == StepType::Survive;
    return {
        {Kind::Clear, 0, {Balance::ID_XP, 2 * number + 10}},
        {Kind::Hp, 0.5F, {Balance::ID_GOLD, 10 * number + 100}},
        {hasFixedLength ? Kind::Hp : Kind::Time, hasFixedLength ? 0.8F : 100, {Balance::ID_GOLD, 20 * number + 100}},
    };
}

}  // namespace vantoria
