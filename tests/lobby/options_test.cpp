/*
 * Drives the options and profile screens through LobbyVisit scripts, then reads the outcome from
 * the mixer, the render scale, the text on show and User::ins. The steps of a script run in order,
 * and a later tap relies on the screen that an earlier one opened. Do carries the steps that have
 * to work, while Try reports whether a step could be done, which suits buttons expected to be out
 * of reach.
 */
#include <gtest/gtest.h>

#include "data/balance.h"
#include "data/db.h"
#include "data/user.h"
#include "drive/buttons.h"
#include "engine/audio/audio.h"
#include "engine/device/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "foundation/pool_system.h"
#include "lobby/options/profile.h"
#include "support/lobby_visit.h"

namespace vantoria {
namespace {

TEST(Options, AMuteAndAResolutionHoldAfterARestartWithoutOpeningTheScreen) {
    LobbyVisit play;
    play.Do("tap btn_options; wait 0.3; tap tgl_bgm; tap drop_Res; tap Low; tap UiOption.Hide");
    play.ComeBack();
    // Checked before the options are opened again, so the restart alone must have applied the
    // stored values.
    EXPECT_EQ(Audio::Get().mixerVolume("bgmVol"), -80);
    EXPECT_EQ(Audio::Get().mixerVolume("sfxVol"), 0);
    EXPECT_NEAR(Screen::Get().renderScale(), 1 / 1.8F, 0.01F);
    play.Do("tap btn_options; wait 0.3; tap tgl_bgm");
    EXPECT_TRUE(play.Shows("Low"));
    EXPECT_EQ(Audio::Get().mixerVolume("bgmVol"), 0);
}

TEST(Options, AServiceThatFailsSaysSoAndLeavesTheScreenUsable) {
    LobbyVisit play;
    play.Do("tap btn_options; wait 0.3; fail cloud on");
    for (const char* button : {"btn_saveCloud", "btn_loadCloud"}) {
        play.Do(fmt::format("wait 4; tap {}; wait 0.3; tap btn_yes; wait 0.8", button));
        EXPECT_TRUE(play.Shows("Failed")) << button;
    }
    play.Do("wait 4; tap btn_signOut; fail signin on; tap btn_signIn; wait 0.8");
    EXPECT_TRUE(play.Shows("Failed"));
    EXPECT_FALSE(play.Try("tap btn_saveCloud"));
    // No expectation follows: the last tap is the check, since it needs the button that the failed
    // sign-in had put out of reach.
    play.Do("fail signin off; tap btn_signIn; wait 0.8; tap btn_saveCloud");
}

TEST(Options, TheHelpEndsAtItsFirstAndLastPage) {
    LobbyVisit play;
    play.Do("tap btn_options; wait 0.3; tap btn_help; wait 0.3");
    EXPECT_FALSE(play.Try("tap btn_prev"));
    // A hasty finger turns two pages.
    const Vec2 next = drive::FindButton("btn_next")->tapPoint;
    // Raw touches at a remembered point do not look for the button again, so the second can land
    // while the page is still turning.
    const std::string tapNext = fmt::format("touch 0 down {0} {1}; touch 0 up {0} {1}", next.x, next.y);
    play.Do(fmt::format("{0}; wait 0.067; {0}; wait 0.1", tapNext));
    // Both quick touches are taken as counted. With six pages, four more taps give 6 turns and
    // "7/7" if one touch was lost, and the check fails.
    int turns = 2;
    while (turns < 20 && play.Try("tap btn_next")) ++turns;
    EXPECT_TRUE(play.Shows(fmt::format("{0}/{0}", turns + 1)));
    play.Do("tap btn_prev; tap UIHelp.Hide; tap btn_support; wait 0.3; tap UISupport.Hide");
}

TEST(Profile, ANicknameKeepsOnlyWordCharactersAndNoBadWord) {
    LobbyVisit play;
    const auto enter = [&](std::string_view typed) {
        play.Do(fmt::format("tap ipfNick; type {}; key Return down; key Return up; wait 0.1", typed));
    };
    play.Do("tap btn_profile");
    enter("하늘 A_7!.-<");
    EXPECT_EQ(User::ins->s.nick, "하늘A_7.-");
    // Nothing is left of this once filtered, and the next entry holds a barred word in mixed case.
    // The last check of the nickname covers both, as neither may replace it.
    enter("?!");
    enter("xAdMin");
    EXPECT_TRUE(play.Shows("not allowed"));
    play.Do("tap ipfNick; type dropped; back");
    EXPECT_TRUE(play.Shows("하늘A_7.-") && play.Try("tap ipfNick")) << "the back key ends the typing, and no more";
    EXPECT_EQ(User::ins->s.nick, "하늘A_7.-");
}

TEST(Profile, TheClassesAndTheirIconsSurviveARebuildAtTheLastLevel) {
    LobbyVisit play;
    play.Do("tap btn_profile");
    play.Own("xp", Balance::ins->LvToStartXp(Balance::ins->MaxLv()));
    VantoriaEvent::UserInfoChanged();
    play.Do("wait 0.3");
    EXPECT_TRUE(play.Shows("MAX"));

    const PoolSystem& pool = *World::Get().FindAll<UiPlayerProfile>().at(0)->poolClass;
    const std::vector<LICClassInfo*> rows = pool.poolDatas[0].root->GetAllInChildren<LICClassInfo>();
    const std::vector<Image*> icons = pool.poolDatas[1].root->GetAllInChildren<Image>();
    // A rebuild that left old entries behind would show up here as a surplus. Asserting both sizes
    // also keeps the indexing below within bounds.
    ASSERT_EQ(std::ssize(rows), Rank::RANK_COUNT);
    ASSERT_EQ(std::ssize(icons), Rank::RANK_COUNT);
    for (int rank = 1; rank <= Rank::RANK_COUNT; ++rank) {
        EXPECT_EQ(rows[rank - 1]->rank, rank);
        EXPECT_EQ(icons[rank - 1]->sprite, Rank::Icon(rank));
    }
}

}  // namespace
}  // namespace vantoria
