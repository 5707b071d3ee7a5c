// A hasty finger taps twice. Every button that can be pressed, on the lobby's screens and in a battle, is tapped twice
// 100 ms apart: that may do what one tap does, but it never pays twice and never undoes itself.
#include <gtest/gtest.h>

#include "combat/flight/flight.h"
#include "data/balance.h"
#include "data/user.h"
#include "drive/buttons.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "foundation/game_manager.h"
#include "foundation/statics.h"
#include "services/social/social_manager.h"
#include "support/lobby_visit.h"

namespace vantoria {
namespace {

// 100 ms from the first finger down to the second, of which the first tap's down and up take two frames.
constexpr std::string_view kBetweenTheTaps = "wait 0.067";
constexpr std::string_view kSettle = "wait 0.5";

// What a tap may change: the player's money, the save, the sign-in, the clock and what can be pressed next.
struct Mark {
    int gold = 0, ruby = 0;
    std::string save, screen;
    bool isSignedIn = false;
    float timeScale = 1;

    bool operator==(const Mark&) const = default;
    bool HasSameMoney(const Mark& other) const { return gold == other.gold && ruby == other.ruby; }
};

Mark Now() {
    Mark mark{.save = Preferences::Get().GetString("s") + Preferences::Get().GetString("sl"),
              .isSignedIn = SocialManager::Instance && SocialManager::Instance->IsLogin(),
              .timeScale = Time::timeScale()};
    if (User::ins) {
        mark.gold = User::ins->GetRewardableS("gold")->q;
        mark.ruby = User::ins->GetRewardableS("ruby")->q;
    }
    for (const VisibleButton& button : VisibleButtons()) {
        if (button.enabled()) mark.screen += button.name + ":" + button.label + " ";
    }
    return mark;
}

// Each enabled button of the screen, by name and by its place among those of that name.
std::vector<std::pair<std::string, int>> ButtonsOnShow() {
    std::vector<std::pair<std::string, int>> found;
    std::map<std::string, int> seen;
    for (const VisibleButton& button : VisibleButtons()) {
        const int index = seen[button.name]++;
        if (button.enabled()) found.emplace_back(button.name, index);
    }
    return found;
}

std::optional<Vec2> PointOf(const std::string& name, int index) {
    for (const VisibleButton& button : VisibleButtons()) {
        if (button.name == name && index-- == 0 && button.enabled()) return button.tapPoint;
    }
    return {};
}

// Empty when the double tap did no more than one tap may.
std::string DoubleTap(Playthrough& play, Vec2 point) {
    const std::string tap = fmt::format("touch 0 down {0} {1}; touch 0 up {0} {1}", point.x, point.y);
    const Mark before = Now();
    play.Do(tap);
    play.Do(kBetweenTheTaps);
    const Mark between = Now();
    play.Do(tap);
    play.Do(kSettle);
    const Mark after = Now();
    if (!before.HasSameMoney(between) && !between.HasSameMoney(after)) {
        return fmt::format("it paid twice: gold {} > {} > {}, ruby {} > {} > {}", before.gold, between.gold, after.gold,
                           before.ruby, between.ruby, after.ruby);
    }
    if (between != before && after == before) return "it undid itself";
    return "";
}

// The phone's own screens outlive a scene, as those of the store, the game service and the advertisements do, and so
// does the alert that answers a purchase.
void CloseWhatThePhoneShows(Playthrough& play) {
    constexpr const char* kCloses[] = {"btn_service_close", "btn_store_cancel", "btn_review_later", "btn_ad_close",
                                       "btn_yes"};
    for (bool closed = true; closed;) {
        if (drive::FindButton("btn_ad_close")) play.Do("until button btn_ad_close 10");
        closed = false;
        for (const char* close : kCloses) closed = play.Try(fmt::format("tap {}", close)) || closed;
        play.Do("wait 0.3");
    }
}

// Taps each button of the screen that `reach` leads to, each time on the screen as it was reached anew.
void SweepScreen(Playthrough& play, const std::function<void()>& reach) {
    reach();
    for (const auto& [name, index] : ButtonsOnShow()) {
        SCOPED_TRACE(fmt::format("{} {}", name, index));
        reach();
        const std::optional<Vec2> point = PointOf(name, index);
        if (point) {
            EXPECT_EQ(DoubleTap(play, *point), "");
        }
    }
}

constexpr std::string_view kLobbyScreens[] = {
    "",
    "tap btn_hangar",
    "tap btn_hangar; tap btn_slot0; tap li_part 0",
    "tap btn_hangar; tap btn_hpC",
    "tap btn_hangar; tap li_plane 2",
    "tap btn_hangar; tap li_plane 0",
    "tap btn_hangar; tap li_plane 1",
    "tap btn_stage; wait 0.5",
    "tap btn_stage; wait 0.5; tap btn_real 0; wait 1",
    "tap btn_timeAttack",
    "tap btn_timeAttack; tap btn_crewSlot 0; tap li_plane 0",
    "tap btn_store",
    "tap btn_store; tap tab_gold",
    "tap btn_profile",
    "tap btn_options",
};

class DoubleTaps : public testing::TestWithParam<const char*> {};

TEST_P(DoubleTaps, NeitherPayTwiceNorUndoInTheLobby) {
    LobbyVisit play(fmt::format("--language {}", GetParam()));
    User::ins->ChangeVehicle(*Balance::ins->playerFlights()[1]->s);  // So that the first plane can fly as crew.
    play.Own("crewSlot", 2);
    play.Own("gold", 1000000);
    play.Own("ruby", 100000);
    for (const std::string_view way : kLobbyScreens) {
        SCOPED_TRACE(way);
        SweepScreen(play, [&] {
            play.Reenter();
            CloseWhatThePhoneShows(play);
            play.Do(way);
            play.Do(kSettle);
        });
    }
}

TEST_P(DoubleTaps, NeitherPayTwiceNorUndoInABattle) {
    constexpr int kStage = 4;
    Playthrough play(fmt::format("--stage {} --language {}", kStage, GetParam()));
    SweepScreen(play, [&] {
        Statics::StageIdx = kStage;
        World::Get().LoadScene(kBattleScene);
        play.Do("until button btn_weapon0 20");
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, DoubleTaps, testing::Values("en", "ko"));

// A finger that came down on BUY before the scene went, and fingers that tap where it was while the next one loads.
TEST(HastyFingers, BuyNothingWhileTheSceneChanges) {
    LobbyVisit play;
    play.Own("gold", 1000000);
    play.Do("tap btn_hangar; tap btn_slot0; tap li_part 0");
    const Vec2 buy = drive::FindButton("btn_buy")->tapPoint;
    play.Do(fmt::format("touch 1 down {} {}", buy.x, buy.y));
    World::Get().LoadScene(kLobbyScene);
    for (int frame = 0; frame < 30; ++frame) {
        play.Do(fmt::format("touch 2 down {0} {1}; touch 2 up {0} {1}", buy.x, buy.y));
    }
    play.Do(fmt::format("touch 1 up {} {}; wait 0.5", buy.x, buy.y));
    EXPECT_EQ(User::ins->GetRewardableSq("gold"), 1000000);
}

}  // namespace
}  // namespace vantoria
