#pragma once

#include "data/stage_reward.h"

namespace vantoria {

class RewardIconUi;
class Text;

// One of a stage's conditions: whether it is met, what it asks and what it pays.
class LICStageReward : public Component {
public:
    Ref<Object> goStar, goFail;
    Ref<Text> txtCondition;
    Ref<RewardIconUi> rewardIconUi;
    StageReward reward;

    static void Describe(Type<LICStageReward>& type);

    void Init(const StageReward& shown);
};

}  // namespace vantoria
