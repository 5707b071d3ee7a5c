// A new player's first two days, by taps alone: the test reads the save, and never writes to it.
#include <gtest/gtest.h>

#include "combat/flight/flight.h"
#include "combat/vehicles/vehicle_part.h"
#include "data/balance.h"
#include "data/user.h"
#include "engine/scene/world.h"
#include "support/owned.h"
#include "support/playthrough.h"

namespace vantoria {
namespace {

// Searches the planes in the world for the local one. Throwing when there is none ends the test
// with a clear message instead of dereferencing the end iterator.
const Flight& PlayersPlane() {
    const std::vector<Flight*> planes = World::Get().FindAll<Flight>();
    const auto player = std::ranges::find_if(planes, &Flight::isLocal);
    if (player == planes.end()) throw Error("the player has no plane");
    return **player;
}

class FirstDays : public testing::Test {
protected:
    // Taps through whatever stands between the player and that button: talk, tutorials, offers and reveals.
    void Reach(std::string_view button) {
        // Each round waits half a second before it looks, so the limit comes to at least a minute
        // of play.
        constexpr int kPatience = 120;
        for (int tries = 0; tries < kPatience; ++tries) {
            play.Do("wait 0.5");
            if (play.Try(fmt::format("until button {} 0.1", button))) return;
            for (const char* hurdle : {"UiCharacterDialogue.NextDialogue", "Tutorial.Next", "UIShowReward.Hide",
                                       "UiResult.CancelAd", "btn_review_later", "btn_ad_close"}) {
                // One hurdle per round is enough: after a successful tap the button is tried again
                // before anything else is dismissed, so a screen the test wants isn't closed by
                // mistake.
                if (play.Try(fmt::format("tap {}", hurdle))) break;
            }
        }
        // The message carries the buttons on screen at that moment, which shows what stood in the
        // way.
        throw Error("{} never came within reach: {}", button, play.Do("screen")["buttons"].Dump());
    }

    // Reach just waits for a button of that name; nth then picks one of several with the same
    // name, counted from 0.
    void Tap(std::string_view button, int nth = 0) {
        Reach(button);
        play.Do(fmt::format("tap {} {}; wait 0.3", button, nth));
    }

    void TakeOffForNextStage() {
        // The stage index is split into an area and a place in it, and button names count from 1.
        // If an area held 5 stages, index 7 would open area 1 and tap btn_stage3. The index is
        // read first, before a flight can change it.
        const int stageIdx = User::ins->GetStage();
        Tap("btn_stage");
        Tap("btn_real", stageIdx / Statics::StagesPerArea);
        Tap(fmt::format("btn_stage{}", stageIdx % Statics::StagesPerArea + 1));
        Tap("btn_start");
        play.Do("until scene 3_game 15; fly 15");
    }

    void FlyOut() {
        play.Do("fly 900");
        Tap("GM.ToLobby");
        play.Do("until scene 2_lobby 15");
    }

    // A story stage comes back to a lobby with two stage panels open, and both are closed here,
    // the inner one first. The time attack skips this and calls FlyOut alone.
    void FinishStage() {
        FlyOut();
        Tap("UiScenario3d.OnClick_hideStageRoot");
        Tap("UiScenario3d.OnClick_hide");
    }

    void BuyInEachWay() {
        Tap("btn_store");
        Tap("tab_ruby");
        // Both ruby purchases are added up against this one reading. The row at place 3 pays offer
        // 203 after a confirming tap; the one at place 0 pays offer 200 after the wait alone.
        const int rubies = Owned("ruby");
        Tap("btn_purchase", 3);
        Tap("btn_store_buy");
        Tap("btn_purchase", 0);
        play.Do("wait 3.5");
        Tap("tab_gold");
        EXPECT_EQ(Owned("ruby"), rubies + Offer(203).getKw + Offer(200).getKw);

        const int gold = Owned("gold");
        Tap("btn_purchase", 3);
        Tap("btn_yes");
        Tap("UiStore.HideShop");
        EXPECT_EQ(Owned("gold"), gold + Offer(103).getKw);
        // The gold pack is paid for in rubies, so its price comes off the sum checked above.
        EXPECT_EQ(Owned("ruby"), rubies + Offer(203).getKw + Offer(200).getKw - Offer(103).priceKw);
    }

    void FitANewGunAndFlyWithIt() {
        // The quotation marks keep a label with a space together as one name. The order matters:
        // the gun is bought, then selected into the slot, then raised from level 1 to the 2 that
        // is checked in flight.
        for (const char* button : {"btn_hangar", "btn_slot0", "\"Gatling I\"", "btn_buy", "btn_select", "btn_upgrade",
                                   "LobbyManager.OnClick_flightSelectorBack"}) {
            Tap(button);
        }
        TakeOffForNextStage();
        const PartRecord& gun = *PlayersPlane().PartsOn(HudButton::Weapon0).front()->s;
        EXPECT_EQ(gun.id.content(), "gatling_1");
        EXPECT_EQ(gun.l, 2);
        FinishStage();
    }

    // The plane after the first in the lobby's list, which a new player saves up for first.
    static const std::string& SecondPlane() { return Balance::ins->playerFlightIds.at(1); }

    void EarnAndChooseTheSecondPlane() {
        // Stars are part of the condition because ClaimMilestones later claims the first star
        // reward. The plane's unlock alone could come too early for that.
        const auto isReady = [] {
            return Balance::ins->CheckUnlock("f", SecondPlane()) &&
                   User::ins->s.star >= Balance::ins->starRewards[0].star;
        };
        // Flies at most ten stages. If that isn't enough, the purchase below can't go through, so
        // the test ends there rather than looping on.
        for (int battles = 0; battles < 10 && !isReady(); ++battles) {
            TakeOffForNextStage();
            FinishStage();
        }
        Tap("btn_hangar");
        play.Do("tap li_plane 1; tap btn_buyFlight; wait 0.3; tap btn_yes; tap btn_equipFlight; back");
    }

    void ClaimTimedGifts() {
        Tap("btn_dailyReward");
        Tap("btn_randomSupply");
        Tap("btn_watchAd");
        play.Do("wait 3.5");
        // Getting the store button within reach also clears away the reward reveals, so the
        // records are read after both gifts have been paid out.
        Reach("btn_store");
        // Called on two days with the same expectation: the counters must have started over on the
        // second day, or they would be at 2.
        EXPECT_EQ(User::ins->sl.dailyRewardS->idx, 1);
        EXPECT_EQ(User::ins->sl.randomSupplyS->idx, 1);
    }

    // Claims one score reward, one star reward and one profile reward. These are the three records
    // counted at the end of the test.
    void ClaimMilestones() {
        Tap("btn_timeAttack");
        Tap("btn_play");
        play.Do("until scene 3_game 15");
        FlyOut();
        for (const char* button : {"btn_scoreRewards", "btn_claim", "btn_close", "UiRankMode.Hide", "btn_stage",
                                   "btn_starRewards", "btn_claim", "btn_close", "UiScenario3d.OnClick_hide",
                                   "btn_profile", "btn_claim", "UiPlayerProfile.Hide"}) {
            Tap(button);
        }
    }

    void SaveSpendAndLoad() {
        for (const char* button : {"btn_options", "btn_saveCloud", "btn_yes", "UiOption.Hide"}) Tap(button);
        // Gold is noted after the cloud save and before the upgrade. Loading must bring back
        // exactly this amount, which undoes the spending.
        const int gold = Owned("gold");
        for (const char* button : {"btn_hangar", "btn_slot0", "btn_upgrade"}) Tap(button);
        EXPECT_LT(Owned("gold"), gold);

        for (const char* button : {"LobbyManager.OnClick_flightSelectorBack", "btn_options", "btn_loadCloud"}) {
            Tap(button);
        }
        play.Do("tap btn_yes; until scene 0_splash 5; until scene 2_lobby 15");
        EXPECT_EQ(Owned("gold"), gold);
    }

    // The result of the search is dereferenced without a check, so the id has to be in the shop
    // table.
    static const ShopRow& Offer(int id) { return *std::ranges::find(Balance::ins->shopBalances, id, &ShopRow::id); }

    // A fixed seed and clock make each run the same. Starting at noon leaves twelve hours until
    // the date changes.
    Playthrough play{"--seed 1 --now 2030-01-01T12:00:00Z"};
};

TEST_F(FirstDays, EverythingThatWasEarnedAndBoughtIsKept) {
    play.Do("until scene 2_lobby 15");
    TakeOffForNextStage();
    FinishStage();
    ASSERT_GT(User::ins->GetStar(0), 0);

    BuyInEachWay();
    FitANewGunAndFlyWithIt();
    EarnAndChooseTheSecondPlane();
    ClaimTimedGifts();
    // 43200 seconds are twelve hours, which takes the clock from the first day into the second.
    play.Do("clock 43200");
    ClaimTimedGifts();
    ClaimMilestones();
    play.Do("tap btn_options; wait 0.3; tap drop_lang; tap 한국어; wait 0.5");
    SaveSpendAndLoad();

    // Copied into plain numbers before the restart, since what is read afterwards comes from the
    // loaded save. The new start at 06:00 still lies on the second day, so gifts claimed on it
    // must stay claimed.
    const int gold = Owned("gold"), rubies = Owned("ruby"), stars = User::ins->s.star;
    play.Restart("--now 2030-01-02T06:00:00Z");
    play.Do("until scene 2_lobby 15; wait 1");
    const User& user = *User::ins;
    EXPECT_TRUE(play.Shows("상점"));
    EXPECT_EQ(Owned("gold"), gold);
    EXPECT_EQ(Owned("ruby"), rubies);
    EXPECT_EQ(user.s.star, stars);
    EXPECT_EQ(user.s.vehicleSs.front()->id, SecondPlane());
    // The gun was fitted to the starting plane, which is no longer the selected one. It must still
    // have its level and its place in slot 0 there.
    EXPECT_TRUE(std::ranges::any_of(user.GetVehicleS("pipit_a")->partSs, [](const auto& part) {
        return part->id.content() == "gatling_1" && part->l == 2 && part->si == 0;
    }));
    EXPECT_EQ(user.sl.dailyRewardS->idx + user.sl.randomSupplyS->idx, 2);
    EXPECT_EQ(user.sl.rankRewardSs.size() + user.sl.starRewardSs.size() + user.sl.timeAttackRewardSs.size(), 3U);
}

}  // namespace
}  // namespace vantoria
