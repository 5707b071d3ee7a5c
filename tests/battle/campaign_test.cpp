// The campaign's own data. Its balance is measured by vantoria-campaign.
#include <gtest/gtest.h>

#include "battle/stage/stage.h"
#include "data/user.h"
#include "support/playthrough.h"

namespace vantoria {
namespace {

TEST(Campaign, TheFirstFourStagesTeachEveryControlAndAreWonWithoutUpgrades) {
    Playthrough play;
    for (int stageIdx = 0; stageIdx < 4; ++stageIdx) {
        play.Restart(fmt::format("--stage {}", stageIdx));
        EXPECT_EQ(play.Do("fly 240; state")["battle"]["result"].Dump(), "\"clear\"") << stageIdx;
    }
    for (const char* tutorial : {"steer", "guns", "lock_on", "boost", "evade", "repair"}) {
        EXPECT_TRUE(User::ins->HasEndedTutorial(tutorial)) << tutorial;
    }
}

// The stage map cannot look into a template, and lists what a generated stage of that index would pay.
TEST(Campaign, AStoredStagePaysWhatTheStageMapPromises) {
    constexpr int kStoredStage = 55;
    Playthrough play(fmt::format("--stage {}", kStoredStage));
    play.Do("wait 1");
    ASSERT_FALSE(Stage::ins->isAutoGen);

    const auto visibleTerms = [](const std::vector<StageReward>& rewards) {
        std::vector<std::string> terms;
        for (const StageReward& reward : rewards) {
            const Rewardable::Q& pay = reward.rewardableQ;
            if (!reward.isHide) terms.push_back(fmt::format("{}: {} {}", reward.conditionText(), pay.q(), pay.id));
        }
        return terms;
    };
    EXPECT_EQ(visibleTerms(Stage::ins->rewards), visibleTerms(GetStageRewards(kStoredStage)));
}

}  // namespace
}  // namespace vantoria
