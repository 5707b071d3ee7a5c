// A payment that the store confirms while the player is flying: the goods are the player's at once, but nothing pops up
// over the fight, where the next touch would only close it.
#include <gtest/gtest.h>

#include "data/widgets/ui_show_reward.h"
#include "engine/device/clock.h"
#include "engine/device/preferences.h"
#include "services/purchases/iap_manager.h"
#include "support/owned.h"
#include "support/sortie.h"

namespace vantoria {
namespace {

bool IsRevealing() {
    return UIShowReward::ins && UIShowReward::ins->root->activeSelf();
}

// Rubies bought and left to be paid later, then paid in the middle of the battle.
int PaidDuringTheFight(Playthrough& play) {
    IAPManager::Instance->Init();
    play.Do("wait 0.1");
    IAPManager::Instance->BuyProductId("ruby_1");
    play.Do("wait 0.3; tap btn_store_pending; wait 0.3");
    const int rubies = Owned("ruby");
    Clock::Get().Jump(60);
    play.Do("wait 2");
    EXPECT_TRUE(Preferences::Get().Save());
    return Owned("ruby") - rubies;
}

TEST(PaidInBattle, TheGoodsComeAtOnceAndTheRevealWaitsForTheResult) {
    Sortie sortie(1, Sortie::StageText(1, R"("steps": [{"type": 5, "duation": 6}])"));
    sortie.TakeOff();
    sortie.Protect();
    EXPECT_GT(PaidDuringTheFight(sortie.play), 0);
    EXPECT_FALSE(IsRevealing()) << "over the fight";

    ASSERT_EQ(sortie.AwaitResult(15), "clear");
    EXPECT_TRUE(IsRevealing());
}

TEST(PaidInBattle, ARevealHeldBackByABattleThatIsLeftShowsInTheLobby) {
    Playthrough play("--stage 4");
    play.Do("until scene 3_game 10; wait 4");
    EXPECT_GT(PaidDuringTheFight(play), 0);
    EXPECT_FALSE(IsRevealing());

    play.Do("back; wait 0.3; tap GM.ToLobby; until scene 2_lobby 15; wait 0.5");
    EXPECT_TRUE(IsRevealing());
}

}  // namespace
}  // namespace vantoria
