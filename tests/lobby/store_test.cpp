/*
 * Checks purchases, timed gifts and advertisement rewards by comparing what Owned reports before
 * and after a LobbyVisit script. Time is moved by the script's clock step or by JumpPastMidnight,
 * so cool-downs and day changes need no real waiting. Limits that hold for a day depend on the
 * starting hour, which is why those tests begin at kNoon. Advertisements have to run for a while
 * before they are closed, or they pay nothing.
 */
#include <gtest/gtest.h>

#include <regex>

#include "data/balance.h"
#include "data/user.h"
#include "engine/assets/templates.h"
#include "engine/core/number_text.h"
#include "engine/scene/registry.h"
#include "engine/scene/type.h"
#include "engine/ui/inspection.h"
#include "lobby/store/ui_ad_item_li.h"
#include "support/lobby_visit.h"
#include "support/owned.h"

namespace vantoria {
namespace {

// Noon leaves twelve hours for the clock steps of a test before the day changes.
constexpr const char* kNoon = "--now 2030-01-01T12:00:00Z";
constexpr const char* kWatchAd = "wait 3.5; tap btn_ad_close; wait 2; back";

// Without a frame in between, so that no count-down has ticked since.
void JumpPastMidnight() {
    const Date now = Clock::Get().now();
    // Rounds up to the next whole day: from 15:00 the jump is 9 hours, or 32400 seconds, and the
    // extra half second lands clearly inside the new day.
    const Date midnight = std::chrono::ceil<std::chrono::days>(now);
    Clock::Get().Jump(std::chrono::duration<double>(midnight - now).count() + 0.5);
}

TEST(StoreScreen, AnOfferCoolsDownSellsOutAndComesBackTheNextDay) {
    LobbyVisit play(kNoon);
    const ShopRow& offer = *std::ranges::find(Balance::ins->shopBalances, 200, &ShopRow::id);
    const int atFirst = Owned("ruby");
    play.Do("tap ruby; tap btn_purchase 0; wait 1; tap btn_ad_close; wait 1");
    EXPECT_EQ(Owned("ruby"), atFirst) << "an advertisement that is closed early pays nothing";

    for (int bought = 1; bought <= offer.buyCnt; ++bought) {
        play.Do(fmt::format("wait 1; tap btn_purchase 0; {}", kWatchAd));
        EXPECT_EQ(Owned("ruby"), atFirst + bought * offer.getKw);
        EXPECT_FALSE(play.Try("tap btn_purchase 0"));
        // The clock step ends the cool-down and the wait lets the count-down tick. After the last
        // purchase the same step frees nothing, because the offer is sold out.
        play.Do(fmt::format("clock {}; wait 1.1", offer.buyCoolTime));
    }
    // The cool-downs have used up less than an hour since noon, so eleven full hours are left.
    EXPECT_TRUE(play.Shows("Refreshes in 11:"));
    EXPECT_FALSE(play.Try("tap btn_purchase 0"));

    JumpPastMidnight();
    play.Do("wait 1.1; tap btn_purchase 0");
    // The tap has only started an advertisement, which is not yet a purchase, so the full count
    // still remains.
    EXPECT_EQ(offer.RemainBuyCount(), offer.buyCnt);
}

TEST(StoreScreen, APackageGivesWhatItsDetailListsAndIsSoldOnce) {
    LobbyVisit play;
    const auto& contents = Balance::ins->shopPackageRQs.at(301);
    std::vector<int> before;
    // Each item's gain is measured on its own, which works as long as no id occurs twice in the
    // package.
    for (const Rewardable::Q& item : contents) before.push_back(Owned(item.id));

    play.Do("tap btn_store; tap btn_detail 1; wait 0.3");
    for (const Rewardable::Q& item : contents) EXPECT_TRUE(play.Shows(GroupedText(item.q())));
    EXPECT_FALSE(play.Try("tap btn_purchase 0")) << "the detail blocks the cards";

    play.Do("tap btn_ok; tap btn_purchase 1; wait 0.5; tap btn_store_buy; wait 2; back");
    for (size_t i = 0; i < contents.size(); ++i) EXPECT_EQ(Owned(contents[i].id), before[i] + contents[i].q());
    EXPECT_FALSE(play.Try("tap btn_purchase 1"));
}

TEST(StoreScreen, AShortageLeadsToTheCurrencysTabAndBackToWhereItArose) {
    LobbyVisit play;
    // The first yes accepts the purchase and the second the way to the store. The slot count is
    // still 1 afterwards, so nothing was bought for want of rubies.
    play.Do("tap btn_timeAttack; tap btn_crewSlot 2; wait 0.3; tap btn_yes; wait 0.3; tap btn_yes; wait 0.3");
    EXPECT_EQ(Owned("crewSlot"), 1);
    EXPECT_TRUE(play.Shows("1,200")) << "the rubies are on show";

    play.Do("tap btn_purchase 3; wait 0.5; tap btn_store_buy; wait 2; back; back");
    // Taken after the rubies were bought and the store was left, so that the difference below is
    // the price of the slot alone.
    const int rubies = Owned("ruby");
    play.Do("tap btn_crewSlot 2; wait 0.3; tap btn_yes");
    EXPECT_EQ(Owned("crewSlot"), 2);
    // Price 1 is the second slot's, the next in line for a player who owns one.
    EXPECT_EQ(Owned("ruby"), rubies - Balance::ins->priceCrewSlots[1].rQ().q()) << "slots are sold in order";
}

TEST(StoreScreen, WithoutThePhonesStoreNothingIsSoldForMoneyAndARestoreEnds) {
    LobbyVisit play("--offline");
    play.Do("tap ruby; tap btn_purchase 1; wait 0.5");
    EXPECT_FALSE(play.Try("tap btn_store_buy"));
    // The tap on btn_hangar is the check: a restore that never ended would still be in the way.
    play.Do("tap btn_restore; wait 0.5; back; tap UiStore.HideShop; tap btn_hangar");
}

TEST(TimedGifts, TheDailyChainWaitsBetweenItsRewardsAndEnds) {
    LobbyVisit play(kNoon);
    for (const DailyRewardRow& row : Balance::ins->dailyRewards) {
        const int before = Owned(row.id);
        if (row.time > 0) {
            // Stops 10 seconds short, so a row of 300 would be tried at 290 and pay nothing. The
            // 10 added below complete the wait.
            play.Do(fmt::format("clock {}; tap btn_dailyReward", row.time - 10));
            EXPECT_EQ(Owned(row.id), before);
        }
        play.Do("clock 10; tap btn_dailyReward; wait 1; back");
        EXPECT_EQ(Owned(row.id), before + row.kw);
    }
    play.Do("clock 3600; tap btn_dailyReward");
    EXPECT_EQ(User::ins->GetDailyRewardS().idx, std::ssize(Balance::ins->dailyRewards));
    EXPECT_TRUE(play.Shows("Refreshes in"));
    EXPECT_EQ(play.Blemishes(), "");
}

// Each in a text of its own, so that the caption takes the smaller size and neither is pushed aside by a blank.
TEST(TimedGifts, TheDailyCountDownIsACaptionOverItsClock) {
    for (const auto& [language, caption] : {std::pair{"en", "Next reward in"}, std::pair{"ko", "다음 보상까지"}}) {
        SCOPED_TRACE(language);
        LobbyVisit play(fmt::format("{} --language {}", kNoon, language));
        // The first reward has to be taken before there is a wait to count down.
        play.Do("tap btn_dailyReward; wait 1; back; wait 1.1");
        const std::vector<VisibleText> shown = VisibleTexts();
        EXPECT_TRUE(std::ranges::any_of(shown, [&](const VisibleText& text) { return text.text == caption; }));
        const auto clock = std::ranges::find(shown, "txtTimer", &VisibleText::name);
        // Ends the test before the iterator is read if the text is not on show.
        ASSERT_NE(clock, shown.end());
        EXPECT_TRUE(std::regex_match(clock->text, std::regex(R"(\d\d:\d\d)"))) << clock->text;

        // With the system clock put back an hour, the wait is longer than an hour, and says so.
        play.Do("clock -3600; wait 1.1");
        const std::vector<VisibleText> later = VisibleTexts();
        const auto longer = std::ranges::find(later, "txtTimer", &VisibleText::name);
        ASSERT_NE(longer, later.end());
        EXPECT_TRUE(std::regex_match(longer->text, std::regex(R"(01:\d\d:\d\d)"))) << longer->text;
        EXPECT_TRUE(longer->fits);
    }
}

TEST(TimedGifts, AClaimJustAfterMidnightBeginsTheNewDay) {
    LobbyVisit play(kNoon);
    play.Do("tap btn_dailyReward; wait 1; back; clock 3000; wait 1.1");
    JumpPastMidnight();
    play.Do("tap btn_dailyReward; wait 1; back");
    // Claimed on the old day this would have been the second reward, with an index of 2.
    EXPECT_EQ(User::ins->GetDailyRewardS().idx, 1);

    *User::ins->sl.randomSupplyS = {.idx = 8, .date = {}};
    User::ins->UpdateRandomSupplyS();
    // Midnight falls while the advertisement is running. The claim made on closing it belongs to
    // the new day, so the index becomes 1 and not 9.
    play.Do("clock 601; tap btn_randomSupply; wait 0.3; tap btn_watchAd; wait 3.5");
    JumpPastMidnight();
    play.Do("tap btn_ad_close; wait 0.1");
    EXPECT_EQ(User::ins->GetRandomSupplyS().idx, 1);
}

TEST(TimedGifts, TenSuppliesADayComeTenMinutesApart) {
    LobbyVisit play(kNoon);
    for (int opened = 0; opened < 10; ++opened) {
        play.Do("tap btn_randomSupply; wait 0.3");
        EXPECT_TRUE(play.Shows(fmt::format("{}/10", opened)));
        // The 580 here and the 20 below make the ten minutes. Even with the waits of the script
        // added, the supply is still shut at this point.
        play.Do(fmt::format("tap btn_watchAd; {}; clock 580; tap btn_randomSupply; wait 0.3", kWatchAd));
        EXPECT_FALSE(play.Try("tap btn_watchAd"));
        play.Do("clock 20");
    }
    // The ten minutes have passed again, so it is the day's limit that keeps the eleventh supply
    // shut.
    play.Do("tap btn_randomSupply; wait 0.3");
    EXPECT_FALSE(play.Try("tap btn_watchAd"));
}

TEST(TimedGifts, WithoutItsAdUnitTheSupplyStaysShutAndNothingBreaks) {
    LobbyVisit play(kNoon);
    std::erase_if(Balance::ins->adUnits, [](const AdUnit& unit) { return unit.id == Balance::AD_UNIT_REWARD; });
    play.Do("tap btn_randomSupply; wait 0.3; tap btn_watchAd; wait 4");
    EXPECT_EQ(User::ins->GetRandomSupplyS().idx, 0);
}

// Where a row keeps when its reward was last taken, beside a field of a kind that cannot be written.
class GiftDate : public Component {
public:
    std::string taken;
    Ref<Object> shown;

    // Makes the fields available by name, which is how the row's dateField, "GiftDate.taken",
    // refers to its date.
    static void Describe(Type<GiftDate>& type) {
        type.Field("taken", &GiftDate::taken);
        type.Field("shown", &GiftDate::shown);
    }
};

TEST(AdItemRow, GivesItsRewardForAnAdAndComesRoundAgainAfterItsCoolTime) {
    LobbyVisit play(kNoon);
    // The type has to be registered before Spawn meets "GiftDate" in the description.
    Registry::Get().Add<GiftDate>();
    Object& row = Templates::Get().Spawn(Json::Parse(R"({"name": "adRow", "GiftDate": {},
        "UiAdItemLi": {"dateOwner": ".", "dateField": "GiftDate.taken", "coolTime": 600, "adUnit": "1",
                       "reward": {"id": "gold", "krw": 100}}})"));
    UiAdItemLi& offer = *row.Get<UiAdItemLi>();
    const int gold = Owned("gold");
    ASSERT_TRUE(offer.IsClaimable());
    offer.GetReward();
    play.Do("wait 3.5; tap btn_ad_close; wait 2");
    EXPECT_EQ(Owned("gold"), gold + 100);
    EXPECT_FALSE(row.Get<GiftDate>()->taken.empty());

    // Asked for again within the cool time, it must pay nothing, however long the wait.
    offer.GetReward();
    play.Do("wait 4");
    EXPECT_EQ(Owned("gold"), gold + 100);
    // With the earlier waits counted, 2 + 4 + 590 makes 596 of the 600 seconds. Another 11 goes
    // past the end.
    play.Do("clock 590");
    EXPECT_FALSE(offer.IsClaimable());
    play.Do("clock 11");
    EXPECT_TRUE(offer.IsClaimable());
}

}  // namespace
}  // namespace vantoria
