// Every screen of the lobby, in both languages and three shapes of window. With VANTORIA_TOUR set to a folder, the
// tour leaves a picture of each there.
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <regex>

#include "combat/flight/flight.h"
#include "data/balance.h"
#include "data/user.h"
#include "engine/assets/localization.h"
#include "engine/core/strings.h"
#include "engine/ui/inspection.h"
#include "engine/ui/placement.h"
#include "support/lobby_visit.h"

namespace vantoria {
namespace {

struct Stop {
    const char* name;
    const char* way;  // From the stop before.
};

// It goes back by the key throughout, and each stop's first tap fails if the screen before is still in the way.
constexpr Stop kStops[] = {
    {"main", "wait 1"},
    {"reveal", "tap btn_dailyReward; wait 1"},
    {"supply", "back; tap btn_randomSupply"},
    {"main_waiting", "tap btn_watchAd; wait 3.5; tap btn_ad_close; wait 2; back"},
    {"hangar", "tap btn_hangar"},
    {"parts", "tap btn_slot0"},
    {"special_weapons", "back; wait 0.3; tap btn_slot3"},
    {"consumable", "back; wait 0.3; tap btn_hpC"},
    {"locked_plane", "back; tap li_plane 4"},
    {"plane_offer", "tap li_plane 2; tap btn_buyFlight"},
    {"areas", "back; back; tap btn_stage; wait 0.5"},
    {"star_rewards", "tap btn_starRewards"},
    {"stages", "back; tap btn_real 2; wait 1"},
    {"stage_info", "tap btn_stage6"},
    {"time_attack", "back; back; back; tap btn_timeAttack"},
    {"crew_pick", "tap btn_crewSlot 1"},
    {"crew_offer", "back; tap btn_crewSlot 2"},
    {"score_rewards", "back; tap btn_scoreRewards"},
    {"packages", "back; back; tap btn_store"},
    {"package_detail", "tap btn_detail 3"},
    {"gold", "back; tap tab_gold"},
    {"gold_offer", "tap btn_purchase 3"},
    {"rubies", "back; tap tab_ruby"},
    {"profile", "back; tap btn_profile"},
    {"options", "back; tap btn_options"},
    {"languages", "tap drop_lang"},
    {"cloud_question", "back; tap btn_loadCloud"},
    {"support", "back; tap btn_support"},
    {"help_1", "back; tap btn_help"},
    {"help_2", "tap btn_next"},
    {"help_3", "tap btn_next"},
    {"help_4", "tap btn_next"},
    {"help_5", "tap btn_next"},
    {"help_6", "tap btn_next"},
    {"how_to_fly", "back; tap btn_howToFly"},
    {"achievements", "back; back; tap btn_achievements; wait 0.5"},
    {"leaderboard", "back; wait 0.3; tap btn_leaderboard; wait 0.5"},
    {"menu_closed", "back; wait 0.3; tap tgl_menu; wait 0.5"},
    {"quit_question", "back; wait 0.3"},
};

void Buy(int shopId, int times) {
    const ShopRow& row = *std::ranges::find(Balance::ins->shopBalances, shopId, &ShopRow::id);
    for (int i = 0; i < times; ++i) User::ins->PurchaseShopS(row);
}

// A player in the third area, with the longest numbers and name, and an offer in each state.
void BecomeVeteran(LobbyVisit& play, std::string nick) {
    User& user = *User::ins;
    for (int stageIdx = 0; stageIdx < 25; ++stageIdx) user.UpdateStar(stageIdx, 3 - stageIdx % 3);
    user.UpdateUserStar();
    user.UpdateNick(std::move(nick));
    user.UpdateRecordSv(Record::Type::TimeAttakHighScore, 8642000, GameCaculate::Replace);
    user.ChangeVehicle(*Balance::ins->playerFlights()[1]->s);
    user.sl.crewIds = {Balance::ins->playerFlightIds[1]};
    user.sl.starRewardSs = {Balance::ins->starRewards[1].s};
    play.Own("gold", 2000000000);
    play.Own("ruby", 2000000000);
    play.Own("crewSlot", 2);
    play.Own("xp", Balance::ins->LvToStartXp(10) + 20);
    Buy(100, 1);
    Buy(200, 3);
    Buy(301, 1);
    play.Reenter();
}

std::string TermsOnShow() {
    std::string found;
    for (const VisibleText& shown : VisibleTexts()) {
        if (Localization::Get().HasTerm(shown.text) && Translate(shown.text) != shown.text) found += shown.text + " ";
    }
    return found;
}

// Amounts are written one way, with commas between thousands: a run of four digits or more, but in an id, is one that
// is not.
std::string UngroupedNumbers() {
    static const std::regex kUngrouped(R"((^|[^0-9A-Za-z,.])[0-9]{4,}($|[^0-9A-Za-z]))");
    std::string found;
    for (const VisibleText& shown : VisibleTexts()) {
        if (std::regex_search(shown.text, kUngrouped)) found += shown.name + ": " + shown.text + "\n";
    }
    return found;
}

float AreaOf(const Rect& rect) {
    return rect.width * rect.height;
}

// Whether two buttons that can both be reached lie partly over each other, as a menu entry that has grown behind a
// door. A button inside another, as on a popup's backdrop, is no fault.
bool OverlapInPart(const VisibleButton& a, const VisibleButton& b) {
    constexpr float kTolerance = 2;  // Pixels that neighbours may share at their edges.
    if (a.isCovered || b.isCovered) return false;
    const Rect both = Overlap(a.rect, b.rect);
    const bool isInside = AreaOf(both) >= std::min(AreaOf(a.rect), AreaOf(b.rect)) - 1;
    return both.width > kTolerance && both.height > kTolerance && !isInside;
}

std::string PartlyHiddenButtons() {
    const std::vector<VisibleButton> buttons = VisibleButtons();
    std::string found;
    for (size_t i = 0; i < buttons.size(); ++i) {
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            if (OverlapInPart(buttons[i], buttons[j])) found += buttons[i].name + " and " + buttons[j].name + "\n";
        }
    }
    return found;
}

struct Window {
    const char* language;
    const char* size;
};

class Tour : public testing::TestWithParam<Window> {};

TEST_P(Tour, EveryScreenHolds) {
    const auto [language, size] = GetParam();
    const char* folder = std::getenv("VANTORIA_TOUR");
    LobbyVisit play(fmt::format("--language {} --size {} --now 2030-01-01T12:00:00Z", language, size));
    BecomeVeteran(play, language == std::string_view("ko") ? "창공을가르는전설의격추왕파일럿님" : "WWWWWWWWMMMMMMMM");

    for (int number = 1; const Stop& stop : kStops) {
        SCOPED_TRACE(stop.name);
        play.Do(ReplaceAll(stop.way, "tap ", "poke "));  // As a finger lands, anywhere on what it means.
        EXPECT_EQ(play.Blemishes(), "");
        EXPECT_EQ(TermsOnShow(), "");
        EXPECT_EQ(UngroupedNumbers(), "");
        EXPECT_EQ(fmt::format("{}", fmt::join(CrampedButtons(), "\n")), "");
        EXPECT_EQ(PartlyHiddenButtons(), "");
        if (folder) play.Do(fmt::format("shot {}/{}_{}_{:02}_{}.png", folder, language, size, number++, stop.name));
    }
}

INSTANTIATE_TEST_SUITE_P(Lobby, Tour,
                         testing::Values(Window{"en", "1280x720"}, Window{"en", "1600x720"}, Window{"en", "960x720"},
                                         Window{"ko", "1280x720"}, Window{"ko", "1600x720"}, Window{"ko", "960x720"}),
                         [](const auto& run) { return fmt::format("{}_{}", run.param.language, run.param.size); });

}  // namespace
}  // namespace vantoria
