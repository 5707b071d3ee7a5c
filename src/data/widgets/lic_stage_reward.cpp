/*
 * Fills one row from a StageReward, of which it keeps a copy, and leaves the drawing of the reward
 * itself to RewardIconUi.
 */
#include "data/widgets/lic_stage_reward.h"

#include "data/widgets/reward_icon_ui.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"

namespace vantoria {

void LICStageReward::Describe(Type<LICStageReward>& type) {
    type.Field("goStar", &LICStageReward::goStar);
    type.Field("goFail", &LICStageReward::goFail);
    type.Field("txtCondition", &LICStageReward::txtCondition);
    type.Field("rewardIconUi", &LICStageReward::rewardIconUi);
}

void LICStageReward::Init(const StageReward& shown) {
    reward = shown;
    // Either mark may be missing from the layout; where both exist, exactly one is switched on.
    if (goStar) goStar->SetActive(reward.isClear);
    if (goFail) goFail->SetActive(!reward.isClear);
    txtCondition->SetText(reward.conditionText());
    rewardIconUi->Init(reward.rewardableQ);
}

}  // namespace vantoria
