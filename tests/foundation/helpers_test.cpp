/*
 * Checks the small helpers for text, dates, chance and word lists, mostly as tables of input and
 * expected output. Tests that need a language, a clock or assets start an engine first, and the
 * others call the helpers directly. Much of it concerns bad input, such as broken patterns,
 * unknown languages, empty lists and numbers too large, which has to give a defined result.
 */
#include <gtest/gtest.h>

#include "engine/assets/localization.h"
#include "engine/ui/text.h"
#include "foundation/csv.h"
#include "foundation/jlang.h"
#include "foundation/jmethod.h"
#include "foundation/random_util.h"
#include "foundation/scheduler.h"
#include "foundation/uni_info.h"
#include "foundation/util_manager.h"
#include "support/test_game.h"

namespace vantoria {
namespace {

using namespace std::chrono_literals;

TEST(Texts, PlaceholdersAreFilledAndABadPatternIsShownAsItIs) {
    EXPECT_EQ(Format("{1} of {0}, {0}", "ten", 3), "3 of ten, ten");
    // D2 pads to two digits, N0 groups by thousands and rounds 1234.5 to 1,235, and doubled braces
    // give single ones.
    EXPECT_EQ(Format("{0:D2} {1:N0} {2} {{0}}", 7, 1234.5F, 0.25F), "07 1,235 0.25 {0}");
    // An index without an argument, a name, a negative index and an unclosed brace stay as
    // written. An unknown format is ignored and the plain value shown.
    EXPECT_EQ(Format("{5} {x} {-1} {0:?} { {0", 1), "{5} {x} {-1} 1 { {0");
}

TEST(Texts, FollowTheDeviceUntilALanguageIsChosen) {
    TestGame game([](EngineOptions& options) { options.device.language = "ko"; });
    EXPECT_EQ(Translate("F1_RemainMsg", 3), "남은 횟수 3");
    EXPECT_EQ(UniInfo::Title("웨이브 [v0] 성공", "3"), "웨이브 3 성공");
    Localization::Get().SetLanguage("English");
    // An unknown language leaves the one chosen before in place, as the next line shows.
    Localization::Get().SetLanguage("Klingon");
    EXPECT_EQ(Translate("F1_RemainMsg", 3), "Remaining 3");

    // This is shared by the whole program, so it is set back below; otherwise later tests would
    // inherit English.
    JLang::locale = Locale::Eng;
    EXPECT_EQ(UniInfo::Title(StepType::MoveTo), "Move to objective area.");
    EXPECT_EQ(UniInfo::Title("MoveTo"), "MoveTo - 딕셔너리에 없음...");
    const Text& label = *game.Spawn(R"({"text": "Pause", "UniInfoUiText": {"textCase": "Upper"}})").Get<Text>();
    game.RunFrames(1);
    EXPECT_EQ(label.text(), "PAUSE");
    JLang::locale = Locale::Auto;

    EXPECT_EQ(Translate("NoSuchTerm") + Translate("NoSuchTerm"), "NoSuchTermNoSuchTerm");
    // The missing term is asked for twice but reported once.
    EXPECT_EQ(game.TakeErrors(), 1);
}

TEST(Texts, NumbersAndTimes) {
    // ToStr counts decimals that are not zero: 0.1034 with 2 keeps 1, 0 and 3. Seconds are
    // rounded, so 119.6 becomes 02 : 00, and the whole-number form is minutes x 100 + seconds, 205
    // for 125.3, held at the largest int. MMSS adds hours when there are some and lets them pass
    // 24, whereas HHMMSS drops whole days and turns 26 hours into 02.
    const std::pair<std::string, const char*> cases[] = {
        {JMethod::ToStr(3.14159F, 2), "3.14"},
        {JMethod::ToStr(1.2005F, 2), "1.2005"},
        {JMethod::ToStr(0.1034F, 2), "0.103"},
        {JMethod::ToStr(2.5F, 3), "2.5"},
        {JMethod::ToStr(7, 2), "7"},
        {JMethod::ToMinuteAndSecond(119.6F), "02 : 00"},
        {std::to_string(JMethod::ToMinuteAndSecondInt(125.3F)), "205"},
        {std::to_string(JMethod::ToMinuteAndSecondInt(1e30F)), "2147483647"},
        {JMethod::MMSS(2min + 3s), "02:03"},
        {JMethod::MMSS(1h + 2min + 3s), "01:02:03"},
        {JMethod::MMSS(26h + 3s), "26:00:03"},
        {JMethod::HHMMSS(26h + 3min + 4s), "02:03:04"},
        {JMethod::GetColorName("red", 5, "Ace"), "[FF0000]<Lv.5> Ace[-]"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    EXPECT_THROW(JMethod::HexToColor("12345"), Error);
}

TEST(Scheduler, DatesKeepTheirStoredFormAndPassStrictlyAfterTheirTime) {
    using Kind = Scheduler::SchedulerType;
    TestEngine engine;
    const Date millennium = std::chrono::sys_days(2000y / 1 / 1);
    EXPECT_EQ(Scheduler::DateToString(millennium), "5242508834427387904");
    EXPECT_EQ(Scheduler::ParseStringToDateTime("5242508834427387904"), millennium);
    // A daily date falls on the next midnight after the stored time. A time exactly at midnight
    // therefore gives the one 24 hours later.
    EXPECT_EQ(Scheduler::S(Kind::Daily, Scheduler::DateToString(millennium - 1s)).ScheduleDate(), millennium);
    EXPECT_EQ(Scheduler::S(Kind::Daily, Scheduler::DateToString(millennium)).ScheduleDate(), millennium + 24h);
    EXPECT_FALSE(Scheduler::S(Kind::None, Scheduler::DateToString(millennium)).IsAfter());

    const Scheduler::S wait(Kind::AddSec, "", 600);
    EXPECT_EQ(wait.RemainTimeToString(Scheduler::SpanFormat::MMSS, "now"), "10:00");
    Clock::Get().Jump(600);
    // At exactly 600 seconds nothing remains, yet the date has not passed. The tiny jump below is
    // enough to tip it over.
    EXPECT_FALSE(wait.IsAfter());
    EXPECT_EQ(wait.RemainTimeToString(Scheduler::SpanFormat::MMSS, "now"), "now");
    Clock::Get().Jump(1e-7);
    EXPECT_TRUE(wait.IsAfter());

    // The system clock put back an hour.
    Clock::Get().Jump(-3605);
    // Just under 3605 seconds remain because of the tiny jump before, and the fraction is cut off:
    // 3604 seconds are 01:00:04.
    EXPECT_EQ(wait.RemainTimeToString(Scheduler::SpanFormat::MMSS, "now"), "01:00:04");
}

TEST(RandomUtil, DrawsByWeightWhateverTheWeightsAddUpTo) {
    constexpr int kDraws = 10'000;
    // In all three lists the first weight is an eighth of the total, the negative one counting as
    // zero: 25 / (25 + 175).
    for (const std::vector<float>& percents : {std::vector{12.5F, 0.0F, 87.5F}, {1, 0, 7}, {25, -3, 175}}) {
        const RandomUtil picker(percents);
        int counts[3] = {};
        for (int i = 0; i < kDraws; ++i) ++counts[picker.PickIndex()];
        // About 1250 draws are expected. The margin of 200 is some six standard deviations, so
        // chance alone practically never fails this.
        EXPECT_NEAR(counts[0], kDraws / 8, kDraws / 50);
        // The middle weight is zero or less, so its index must not come up even once.
        EXPECT_EQ(counts[0] + counts[2], kDraws);
    }
    EXPECT_EQ(RandomUtil(std::vector<float>{}).PickIndex(), 0);
}

TEST(WordLists, BadWordsAreFoundInAnyCaseAndAnEmptyOneIsIgnored) {
    TestEngine engine;
    engine.AddAsset("words.csv", "note, word\r\n,bad\r\nblank,\r\n\r\n,\"a,b\",extra[Newline],ÜGLY\n");
    const UtilManager& words = *engine.Spawn(R"({"UtilManager": {"taBadWord": "words.csv"}})").Get<UtilManager>();
    for (const char* nick : {"BadPilot", "myüglyname", "xa,by"}) EXPECT_TRUE(words.IsExistBadWord(nick)) << nick;
    // An empty text is contained in every name, so if the blank entry counted as a word, this name
    // would be found bad too.
    EXPECT_FALSE(words.IsExistBadWord("Pilot"));
}

TEST(WordLists, SpreadsheetFieldsBecomeNumbersAndTexts) {
    const std::vector<CSVReader::Row> expected{{{"a", 1}, {"b", "x,y\nz"}, {"c", 2.5F}}, {{"a", "p,q"}}};
    // The first line names the columns. A field beyond them is dropped, and so is a row whose
    // first field is empty. A lone carriage return ends a row, <br> becomes a line break and <c> a
    // comma, while the missing fields of a short row are left out.
    EXPECT_EQ(CSVReader::ReadText("a,b,c\r\n1,\"x,y<br>z\",2.5,dropped\n,skipped\rp<c>q"), expected);
}

}  // namespace
}  // namespace vantoria
