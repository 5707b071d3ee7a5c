#pragma once

#include "data/rewardable.h"

namespace vantoria {

// Something to achieve in a stage, and what it pays. Each one that is met and not hidden is a star.
struct StageReward {
    // The target is seconds for Time, a share of the hit points for Hp, and points for Exploit.
    enum class Type { Time, Hp, Exploit, Clear };

    Type type = Type::Time;
    float targetVal = 0;
    Rewardable::Q rewardableQ;
    bool isHide = false;
    bool isClear = false;

    static void Describe(vantoria::Type<StageReward>& type);

    // "Clear within 100 sec", in the player's language.
    std::string conditionText() const;
};

// The rewards of a generated stage, which follow from its index.
std::vector<StageReward> GetStageRewards(int stageIdx);

// Adds the amount to the entry of the same id, or appends one.
void AddToTotals(std::vector<Rewardable::Q>& totals, const Rewardable::Q& added);

}  // namespace vantoria
