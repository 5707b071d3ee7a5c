/*
 * Checks the player's holdings, star rewards, vehicles and shop limits, along with the balance
 * tables and stat levelling behind them. Tests that touch the singletons build a TestGame first,
 * then reach state through User::ins and Balance::ins, sometimes overwriting table rows in place.
 * SetOwned fixes a starting quantity and Pay runs a purchase to its answer, so a test can compare
 * quantities before and after. Effects outside the data, such as opening the store, are observed
 * by subscribing to hooks that write into local variables.
 */
#include "data/user.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "data/balance.h"
#include "data/data_hooks.h"
#include "data/db.h"
#include "foundation/widgets/ui_popup.h"
#include "support/test_game.h"
#include "support/test_ui.h"

namespace vantoria {
namespace {

// Uses Replace, so the quantity becomes the absolute amount whatever was owned before; tests need
// no knowledge of the starting balance.
void SetOwned(const char* id, int quantity) {
    User::ins->UpdateRewardableSq(id, quantity, GameCaculate::Replace, -1);
}

// Relies on UseMoney answering before it returns. The callback writes to a local by reference, so
// a later answer would write to a dead variable, and value() throws if no answer has come by then.
bool Pay(const Rewardable::Q& price) {
    std::optional<bool> isPaid;
    User::ins->UseMoney(price, [&](bool answer) { isPaid = answer; });
    return isPaid.value();
}

// Tests both sides of the boundary: 100 owned against a price of 100 pays and leaves 0, while 99
// against 100 is refused and must leave all 99 in place.
TEST(User, PaysWithJustEnoughAndOffersTheStoreWhenShort) {
    TestGame game;
    game.Spawn(R"({"use": "Ui/Overlays"})");
    const Tracked store;
    // Stays empty until the hook fires, and an empty optional equals no ShopType, so the final
    // comparison also fails if the store never opens.
    std::optional<ShopType> tab;
    DataHooks::openStore.Subscribe(store, [&](ShopType opened) { tab = opened; });

    SetOwned("gold", 100);
    EXPECT_TRUE(Pay({"gold", 100}));
    EXPECT_EQ(User::ins->GetRewardableSq("gold"), 0);

    SetOwned("ruby", 99);
    EXPECT_FALSE(Pay({"ruby", 100}));
    EXPECT_EQ(User::ins->GetRewardableSq("ruby"), 99);
    UiPopup& alert = *UiPopupManager::ins->popups.at(UiPopupManager::Type::Alert);
    EXPECT_EQ(alert.data.desc, "Would you like to buy Ruby?");
    alert.OnClick_ok();
    EXPECT_EQ(tab, ShopType::Ruby);
}

// The alert's own action calls UseMoney, which reuses the Alert popup for the store offer while
// that action is still running. The action and its captures must survive this replacement.
TEST(User, AConfirmedPurchaseThatIsShortTurnsItsOwnAlertIntoTheStoreOffer) {
    TestGame game;
    game.Spawn(R"({"use": "Ui/Overlays"})");
    const Tracked store;
    std::optional<ShopType> tab;
    DataHooks::openStore.Subscribe(store, [&](ShopType opened) { tab = opened; });
    SetOwned("gold", 0);

    // Only the action holds the price, and it needs it again after UseMoney has replaced the alert's record.
    std::weak_ptr<Rewardable::Q> heldPrice;
    // Becomes true only if the callback ran, payment was refused and the price was still alive at
    // that moment.
    bool outlivedTheOffer = false;
    UiPopup::Data question{.desc = "Buy it?"};
    // The closure holds the strong reference to the price. If replacing the popup's data destroyed
    // the running closure, the price would go with it and heldPrice would expire.
    question.actOnOk = [&, price = std::make_shared<Rewardable::Q>("gold", 100)] {
        heldPrice = price;
        User::ins->UseMoney(*price, [&](bool isPaid) { outlivedTheOffer = !isPaid && !heldPrice.expired(); });
    };
    UiPopupManager::ins->ShowPopup(UiPopupManager::Type::Alert, std::move(question));
    game.RunSeconds(0.3F);

    ASSERT_TRUE(Tap(game, "btn_yes"));
    EXPECT_TRUE(outlivedTheOffer);
    EXPECT_TRUE(Shows("Would you like to buy Gold?"));
    // The same button now belongs to the store offer, so this second tap opens the Gold tab and
    // closes the alert.
    ASSERT_TRUE(Tap(game, "btn_yes"));
    EXPECT_EQ(tab, ShopType::Gold);
    EXPECT_FALSE(Shows("Would you like to buy Gold?"));
}

// Halves go to the even neighbour, so 3.5 adds 4 but 2.5 adds 2. Subtraction may go below zero (5
// - 8 = -3), and results outside the range of int stop at INT_MAX or INT_MIN instead of wrapping.
TEST(User, QuantitiesRoundHalfToEvenAndStopAtTheLimits) {
    TestGame game;
    const struct {
        int owned;
        float amount;
        bool isSubstract;
        int left;
    } cases[] = {{0, 3.5F, false, 4},
                 {0, 2.5F, false, 2},
                 {5, 8, true, -3},
                 {INT_MAX - 1, 5, false, INT_MAX},
                 {-5, 1e20F, true, INT_MIN}};
    for (const auto& c : cases) {
        SetOwned("gold", c.owned);
        User::ins->ChangeRewardable({"gold", c.amount}, c.isSubstract);
        EXPECT_EQ(User::ins->GetRewardableSq("gold"), c.left) << c.owned << " and " << c.amount;
    }
    // Division by zero differs by type: the int form gives 0, while the float form below returns
    // its left operand, 7. Integer quotients are cut toward zero (-7 / 2 = -3), and INT_MIN / -1,
    // which no int can hold, becomes INT_MAX.
    EXPECT_EQ(Calculate(7, GameCaculate::Divide, 0), 0);
    EXPECT_EQ(Calculate(-7, GameCaculate::Divide, 2), -3);
    EXPECT_EQ(Calculate(INT_MIN, GameCaculate::Divide, -1), INT_MAX);
    EXPECT_EQ(Calculate(7.0F, GameCaculate::Divide, 0.0F), 7);
}

TEST(User, AMilestoneIsGrantedOnceEvenAcrossARestart) {
    TestGame game;
    // Copied by value, so the row stays usable after the restart whatever happens to the tables.
    const StarRewardRow row = Balance::ins->starRewards.front();
    const Tracked badge;
    int redraws = 0;
    VantoriaEvent::OnUpdateNew.Subscribe(badge, [&](NewType type) { redraws += type == NewType::StarReward; });
    EXPECT_FALSE(User::ins->IsNewStarReward());

    User::ins->UpdateStar(5, row.star);
    // A later, lower star value for the same first argument must not withdraw the reward already
    // reached.
    User::ins->UpdateStar(5, 1);
    EXPECT_TRUE(User::ins->IsNewStarReward());
    // Taken before the first grant, so it allows for exactly one payment; a second one after the
    // restart would exceed it.
    const int expected = User::ins->GetRewardableSq(row.rQs[0].id) + row.rQs[0].q();
    User::ins->AddGetStarReward(row);
    game.Restart();
    User::ins->AddGetStarReward(row);
    EXPECT_EQ(User::ins->GetRewardableSq(row.rQs[0].id), expected);
    EXPECT_EQ(redraws, 1);
    EXPECT_FALSE(User::ins->IsNewStarReward());
}

// Buying the same record twice leaves one vehicle. Its current Hp is filled from the base value of
// 400, and its part is a different object, so later changes to the owned plane cannot reach the
// original.
TEST(User, ABoughtPlaneIsACopyAndIsOwnedOnce) {
    TestGame game;
    VehicleRecord original{.id = "swift_a", .lv = 1};
    original.statSs.push_back(std::make_shared<Stat::S>(Stat::S{.t = Stat::Type::Hp, .i = 400}));
    original.partSs.push_back(std::make_shared<PartRecord>());
    User::ins->ChangeVehicle(original);
    User::ins->ChangeVehicle(original);

    ASSERT_EQ(User::ins->sl.vehicleSs.size(), 1U);
    const VehicleRecord& owned = *User::ins->sl.vehicleSs.front();
    EXPECT_EQ(owned.userType, UserData::Type::Disabled);
    EXPECT_EQ(owned.statSs.at(0)->c, 400);
    EXPECT_NE(owned.partSs.at(0), original.partSs.at(0));
}

TEST(ShopRow, CoolsDownAfterAPurchaseAndStartsAfreshAtMidnight) {
    TestGame game;
    const ShopRow row{.id = 9, .buyCnt = 2, .buyCoolTime = 300, .schedulerType = Scheduler::SchedulerType::Daily};
    EXPECT_TRUE(row.BuyCoolTimeSchedulerS().IsAfter());

    User::ins->PurchaseShopS(row);
    EXPECT_FALSE(row.BuyCoolTimeSchedulerS().IsAfter());
    EXPECT_EQ(row.RemainBuyCount(), 1);
    // One second past the 300-second cooldown. The 11:54:59 left is 12 hours minus these 301
    // seconds, so the test clock starts at noon.
    Clock::Get().Jump(301);
    EXPECT_TRUE(row.BuyCoolTimeSchedulerS().IsAfter());
    EXPECT_EQ(row.RemainTime(), "11:54:59");
    EXPECT_FALSE(row.IsRefresh());

    Clock::Get().Jump(12 * 3600);
    EXPECT_TRUE(row.IsRefresh());
    // Noticing the new day does not by itself prove the count is restored; the full 2 purchases
    // are checked after Refresh.
    row.Refresh();
    EXPECT_EQ(row.RemainBuyCount(), 2);
}

TEST(Balance, LevelsRanksAndPricesFollowTheTables) {
    TestGame game;
    Balance& tables = *Balance::ins;
    // Replaces the rows in the live tables, so the expected numbers below do not depend on the
    // game's own balance data.
    tables.expBalances = {{1, 0}, {2, 100}, {3, 250}};
    tables.priceBalances = {{.id = "gun", .cr = "gold", .kw = 1000, .up = 50}};
    tables.unlockBalances = {{.type = "rank", .data = "2", .tType = "f", .tId = "jet"}};

    for (const auto& [xp, lv] : {std::pair{std::numeric_limits<int>::min(), 1}, {-1, 1}, {99, 1}, {100, 2}, {300, 3}}) {
        EXPECT_EQ(tables.XpToLv(xp), lv) << xp;
    }
    for (const auto& [lv, rank] : {std::pair{2, 1}, {3, 2}, {60, 21}, {99, 21}}) EXPECT_EQ(Rank::LvToRank(lv), rank);
    // Lookups past the end fall back to the last entry: level 9 starts at the 250 of level 3, and
    // rank 25 shows the icon of 21. An id without a price row costs 999999.
    EXPECT_EQ(tables.LvToStartXp(9), 250);
    EXPECT_EQ(Rank::Icon(25).name(), "ranks/lv_21");
    EXPECT_EQ(Balance::UpgradeRq("gun", 3).q(), 200);
    EXPECT_EQ(Balance::BuyRq("unpriced").q(), 999999);
    EXPECT_EQ(Balance::ExploitPoint(125), 12);

    EXPECT_FALSE(tables.CheckUnlock("f", "jet"));
    // 250 xp reaches level 3, level 3 is rank 2, and rank 2 meets the unlock row, so the jet opens
    // without being unlocked explicitly.
    SetOwned("xp", 250);
    EXPECT_TRUE(tables.CheckUnlock("f", "jet"));
}

// The current value of 7 matches no computed result, so a test can tell whether levelling
// overwrote it, cleared it or left it alone.
std::shared_ptr<Stat::S> MakeStat(Stat::Type type) {
    return std::make_shared<Stat::S>(Stat::S{.t = type, .i = 100, .add = 10, .c = 7});
}

// At level 3 the maximum is 100 + 2 * 10 = 120. For an automatic owner, Hp rises to 180, which
// agrees with 120 * 3 * 0.5 from hm and the last argument, while Accel stays at 120. The current
// value is filled for Hp and Accel, zeroed for CoolTime and kept at 7 for Gold.
TEST(Stat, GrowsWithItsLevelAndForAutomaticOwnersWithTheStage) {
    TestGame game;
    Balance::ins->stageBalances.at(4).hm = 3;
    const Tracked stage;
    DataHooks::runningStageIdx.Subscribe(stage, [] { return 4; });
    const struct {
        Stat::Type type;
        bool isAi;
        float m, c;
    } cases[] = {{Stat::Type::Hp, false, 120, 120},
                 {Stat::Type::Hp, true, 180, 180},
                 {Stat::Type::Accel, true, 120, 120},
                 {Stat::Type::CoolTime, false, 120, 0},
                 {Stat::Type::Gold, false, 120, 7}};
    for (const auto& c : cases) {
        Stat::List stats{MakeStat(c.type)};
        // The returned map is a temporary, so this reference relies on the stats list still owning
        // the record.
        const Stat::S& stat = *StatStatic::ToDicAndApplyLv(stats, stats, 3, c.isAi, false, 0.5F).at(c.type);
        EXPECT_EQ(stat.m, c.m) << EnumName(c.type);
        EXPECT_EQ(stat.c, c.c) << EnumName(c.type);
    }
}

// Shield is dropped, while Hp and Accel are added, giving three. The saved Speed has no numbers of
// its own, so its 110 (100 + 10 at level 2) comes from the template. The template's Hp keeps a
// maximum of 0, so levelling worked on a copy.
TEST(Stat, ASavedListThatNoLongerMatchesItsTemplateIsBroughtIntoLine) {
    Stat::List saved{std::make_shared<Stat::S>(Stat::S{.t = Stat::Type::Speed}), MakeStat(Stat::Type::Shield)};
    const Stat::List original{MakeStat(Stat::Type::Hp), MakeStat(Stat::Type::Accel), MakeStat(Stat::Type::Speed)};
    const Stat::Map stats = StatStatic::ToDicAndApplyLv(saved, original, 2, false, false, 1);
    EXPECT_EQ(stats.size(), 3U);
    EXPECT_EQ(stats.at(Stat::Type::Speed)->m, 110);
    EXPECT_EQ(original[0]->m, 0);

    // A type listed twice cannot be keyed in the map and is an error, not a silent overwrite.
    Stat::List twice{MakeStat(Stat::Type::Hp), MakeStat(Stat::Type::Hp)};
    EXPECT_THROW(StatStatic::ToDicAndApplyLv(twice, twice, 1, false, false, 1), Error);
}

}  // namespace
}  // namespace vantoria
