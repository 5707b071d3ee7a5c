#include <gtest/gtest.h>

#include "data/balance.h"
#include "data/user.h"
#include "engine/assets/localization.h"
#include "engine/device/clock.h"
#include "engine/device/desktop/stand_ins.h"
#include "services/purchases/iap_manager.h"
#include "services/social/social_manager.h"
#include "support/owned.h"
#include "support/test_game.h"
#include "support/test_ui.h"

namespace vantoria {
namespace {

class Purchases : public testing::Test, public Tracked {
protected:
    Purchases() {
        IAPEvent::OnInited.Subscribe(*this, [this](bool ok) { events += ok ? "inited " : "initFailed "; });
        IAPEvent::OnPurchased.Subscribe(*this, [this](const auto*, bool ok) { events += ok ? "bought " : "failed "; });
        IAPEvent::OnRestored.Subscribe(*this, [this](bool ok) { events += ok ? "restored " : "restoreFailed "; });
        IAPEvent::OnCompleted.Subscribe(*this, [this] { events += "done "; });
        // Taken before the store opens, because opening it can already grant a purchase left over
        // from earlier.
        rubiesAtFirst = Owned("ruby");
        OpenStore();
    }

    // Needed again after each restart. It clears the events of the opening, so tests see only what
    // follows.
    void OpenStore() {
        IAPManager::Instance->Init();
        game.RunFrames(2);
        events.clear();
    }
    // The first wait lets the store's dialog appear, the second lets its answer come through. The
    // button decides whether the purchase is paid, cancelled or left pending.
    void Buy(const char* product, const char* button) {
        IAPManager::Instance->BuyProductId(product);
        game.RunSeconds(0.3F);
        ASSERT_TRUE(Tap(game, button));
        game.RunSeconds(0.3F);
    }
    // The product must be in the table. The row is the live one, so a test can change it, and a
    // restart loads the table anew.
    static ShopRow& RowOf(const char* product) {
        return *std::ranges::find(Balance::ins->shopBalances, product, &ShopRow::productId);
    }
    int rubiesGained() const { return Owned("ruby") - rubiesAtFirst; }
    static size_t unconfirmed() { return StandIns::ReadLedger("test_store.json")["open"].size(); }

    TestGame game;
    std::string events;
    int rubiesAtFirst = 0;
};

TEST_F(Purchases, APackageGrantsItsRowAndItsContentsWithoutARevealAndGoesToTheCloud) {
    SocialManager::Instance->Login(SocialType::GPGS, [](bool) {});
    int rubies = 0;
    // Adds up the package's rubies, as they may be spread over several entries.
    for (const Rewardable::Q& item : Balance::ins->shopPackageRQs.at(RowOf("package_1").id)) {
        if (item.id == "ruby") rubies += item.q();
    }

    Buy("package_1", "btn_store_buy");
    EXPECT_EQ(rubiesGained(), rubies);
    EXPECT_EQ(Owned(RowOf("package_1").getId), RowOf("package_1").getKw);
    EXPECT_EQ(events, "bought done ");
    EXPECT_EQ(unconfirmed(), 0U);
    EXPECT_EQ(ReadFile(game.dataFolder() / "cloud/vnt_data"), User::ins->GetCloudData());
}

TEST_F(Purchases, EveryFailureGrantsNothingTellsThePlayerAndCompletes) {
    // The alerts need the overlays to appear on.
    game.Spawn(R"({"use": "Ui/Overlays"})");
    // Takes the events as it compares them and closes the alert, so each failure starts from a
    // clean state.
    const auto expectAlert = [&](const char* term, const char* expectedEvents) {
        game.RunSeconds(0.3F);
        EXPECT_TRUE(Shows(Translate(term)));
        EXPECT_EQ(std::exchange(events, {}), expectedEvents);
        EXPECT_TRUE(Tap(game, "btn_yes"));
        game.RunSeconds(0.3F);
    };
    Buy("ruby_1", "btn_store_cancel");
    expectAlert("BuyFail", "failed done ");
    IAPManager::Instance->BuyProductId("unknown");
    expectAlert("BuyFail", "failed done ");
    StandIns::Get().SetFailing(Service::Store, true);
    Buy("ruby_1", "btn_store_buy");
    expectAlert("BuyFail", "failed done ");
    // Being offline is noticed before the store is asked, so there is a "done" without a "failed",
    // and the message differs.
    Device::Get().isOnline = false;
    IAPManager::Instance->BuyProductId("ruby_1");
    expectAlert("NetErrorMsg", "done ");
    EXPECT_EQ(rubiesGained(), 0);
}

TEST_F(Purchases, APendingPurchaseIsGrantedOnceItIsPaidEvenAfterARestart) {
    Buy("ruby_1", "btn_store_pending");
    // A pending purchase is neither bought nor failed, so no event is raised yet.
    EXPECT_EQ(events, "");
    game.Restart();
    OpenStore();
    EXPECT_EQ(rubiesGained(), 0);

    // Moves the clock on so that the payment goes through, then gives the store time to report it.
    Clock::Get().Jump(60);
    game.RunSeconds(3);
    EXPECT_EQ(rubiesGained(), RowOf("ruby_1").getKw);
    EXPECT_EQ(unconfirmed(), 0U);
}

TEST_F(Purchases, AGrantThatMissedTheDiskStaysUnconfirmedAndIsNotGrantedTwice) {
    const auto save = game.dataFolder() / "preferences.json";
    std::filesystem::remove(save);
    // A folder that is not empty stands where the save file belongs, so writing the save fails.
    std::filesystem::create_directories(save / "in the way");
    Buy("ruby_1", "btn_store_buy");
    game.TakeErrors();
    EXPECT_EQ(unconfirmed(), 1U);

    std::filesystem::remove_all(save);
    // The restart drops the unsaved grant from memory. The store then offers the open purchase
    // again, and the total must be one grant, not two.
    game.Restart();
    OpenStore();
    EXPECT_EQ(rubiesGained(), RowOf("ruby_1").getKw);
    EXPECT_EQ(unconfirmed(), 0U);
}

TEST_F(Purchases, AGrantIsWholeAndSingleEvenWhenAScreenFailsToShowIt) {
    const Rewardable::Q item = Balance::ins->shopPackageRQs.at(RowOf("package_1").id).back();
    const auto owned = [&] { return std::pair(rubiesGained(), Owned(item.id)); };
    const int itemsAtFirst = owned().second;
    {
        // The subscriber throws in the middle of the grant. The block ends its life before the
        // restart, so that it breaks this purchase only.
        const Tracked brokenScreen;
        VantoriaEvent::OnMoneyChanged.Subscribe(brokenScreen, [] { throw Error("a broken screen"); });
        Buy("package_1", "btn_store_buy");
    }
    EXPECT_EQ(game.TakeErrors(), 1);
    const auto granted = owned();
    // At least, because the row itself may grant the same item as the package.
    EXPECT_GE(granted.second, itemsAtFirst + item.q());

    game.Restart();
    OpenStore();
    // The same numbers after a restart show that the grant was saved whole despite the exception,
    // and that it was not repeated.
    EXPECT_EQ(owned(), granted);
    EXPECT_EQ(unconfirmed(), 0U);
}

// Two purchases a day are allowed, and one is paid on each side of midnight. The second counts for
// the new day, which leaves 2 - 1 = 1.
TEST_F(Purchases, APaymentThatArrivesAfterMidnightStartsTheNewDaysCount) {
    ShopRow& row = RowOf("ruby_1");
    row.buyCnt = 2;
    row.schedulerType = Scheduler::SchedulerType::Daily;
    Buy("ruby_1", "btn_store_buy");
    Buy("ruby_1", "btn_store_pending");
    Clock::Get().Jump(24 * 60 * 60);
    game.RunSeconds(2);
    EXPECT_EQ(rubiesGained(), 2 * row.getKw);
    EXPECT_EQ(row.RemainBuyCount(), 1);
}

TEST_F(Purchases, AProductWithoutAShopRowWaitsUntilThereIsOne) {
    // Only the table in memory is changed. The purchase finds no row and stays open until the
    // restart brings the row back.
    RowOf("ruby_1").productId.clear();
    Buy("ruby_1", "btn_store_buy");
    EXPECT_EQ(game.TakeErrors(), 1);
    EXPECT_EQ(rubiesGained(), 0);

    game.Restart();
    OpenStore();
    EXPECT_EQ(rubiesGained(), RowOf("ruby_1").getKw);
}

TEST_F(Purchases, OneRestoreRunsAtATimeAndAFailedOneCanBeRepeated) {
    StandIns::Get().SetFailing(Service::Store, true);
    IAPManager::Instance->Restore();
    game.RunFrames(2);
    EXPECT_EQ(IAPManager::Instance->GetProduct("ruby_1"), nullptr);

    StandIns::Get().SetFailing(Service::Store, false);
    IAPManager::Instance->Restore();
    // The second call comes while the first is still running and adds no events of its own: one
    // "restored done" for both.
    IAPManager::Instance->Restore();
    game.RunFrames(2);
    EXPECT_EQ(events, "initFailed done restored done ");
}

}  // namespace
}  // namespace vantoria
