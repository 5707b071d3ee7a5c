#include <gtest/gtest.h>
#include <malloc.h>

#include <limits>

#include "data/user.h"
#include "engine/scene/world.h"
#include "foundation/game_manager.h"
#include "support/lobby_visit.h"

namespace vantoria {
namespace {

TEST(Endurance, TheMonkeyFindsNothingInAShortVisit) {
    Playthrough play("--stage 4");
    const Json report = play.Do("monkey 1000");
    EXPECT_TRUE(report["scenes"].Find(kBattleScene) && report["scenes"].Find(kLobbyScene));
}

// A save keeps a debt as it was written (the save's own tests show it); the monkey looks only for debts that play
// makes, also in a save that is put in after a round, or read again on a restart while the game starts.
TEST(Endurance, TheMonkeyFindsADebtThatPlayMakesButNotOneThatTheSaveAlreadyOwed) {
    Playthrough play("--stage 4");
    play.Do("monkey 20");
    User::ins->UpdateRewardableSq("hpA", std::numeric_limits<int>::min(), GameCaculate::Replace, 1);
    User::ins->UpdateRewardableSq("gold", -250, GameCaculate::Replace, -1);
    ASSERT_TRUE(User::ins->SetCloudData(User::ins->GetCloudData()));
    EXPECT_NO_THROW(play.Do("monkey 100"));
    play.Do("restart");
    EXPECT_NO_THROW(play.Do("monkey 0"));
    EXPECT_NO_THROW(play.Do("monkey 100"));
    EXPECT_EQ(User::ins->GetRewardableSq("hpA"), std::numeric_limits<int>::min());

    // Whereas a record that goes below nought in place is a debt that play made.
    User::ins->UpdateRewardableSq("ruby", -1, GameCaculate::Replace, -1);
    EXPECT_THROW(play.Do("monkey 1"), Error);
}

// A debt that came with the save may be paid off in part, and what was paid may not be owed again.
TEST(Endurance, TheMonkeyFindsADebtThatPlayRunsUpAgainOncePartOfItWasPaid) {
    Playthrough play("--stage 4");
    User::ins->UpdateRewardableSq("gold", -250, GameCaculate::Replace, -1);
    ASSERT_TRUE(User::ins->SetCloudData(User::ins->GetCloudData()));
    EXPECT_NO_THROW(play.Do("monkey 1"));
    User::ins->UpdateRewardableSq("gold", -100, GameCaculate::Replace, -1);
    EXPECT_NO_THROW(play.Do("monkey 1"));
    User::ins->UpdateRewardableSq("gold", -200, GameCaculate::Replace, -1);
    EXPECT_THROW(play.Do("monkey 1"), Error);
}

// The address sanitizer keeps a heap of its own, and under it this is always 0.
int64_t HeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

TEST(Endurance, BattlesLeaveNeitherObjectsNorMemoryBehind) {
    constexpr int kBattlesToFillTheCaches = 3, kBattles = 6;
    constexpr int kSlackBytes = 256 * 1024;
    LobbyVisit play;
    const auto fight = [&play](int battles) {
        for (int i = 0; i < battles; ++i) {
            Statics::StageIdx = 4;
            World::Get().LoadScene(kBattleScene);
            play.Do("wait 0.1; fly 20");
            play.Reenter();
            play.Do("stats");  // Which lets go of the driver's own frame times.
        }
    };
    fight(kBattlesToFillTheCaches);
    const size_t objects = World::Get().objectCount();
    const int64_t bytes = HeapBytes();

    fight(kBattles);
    EXPECT_EQ(World::Get().objectCount(), objects);
    EXPECT_LT(HeapBytes() - bytes, kSlackBytes);
}

}  // namespace
}  // namespace vantoria
