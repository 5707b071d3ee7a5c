/*
 * Walks the stage map, the time attack screen and the milestone lists with progress written
 * straight into User::ins, then checks what can be tapped, what is shown and what is paid. Clear
 * supplies the progress, and the scripts of LobbyVisit do the rest. Progress is set before the
 * screen that depends on it is opened or the lobby is entered again.
 */
#include <gtest/gtest.h>

#include "combat/flight/flight.h"
#include "data/balance.h"
#include "data/user.h"
#include "engine/assets/localization.h"
#include "lobby/hub/lobby_manager.h"
#include "lobby/stage_map/ui_scenario_3d.h"
#include "support/lobby_visit.h"
#include "support/owned.h"

namespace vantoria {
namespace {

// Gives one star to each index below the count and then updates the user's total once. It takes
// nothing back, so calls within one visit have to go upwards.
void Clear(int stages) {
    for (int stageIdx = 0; stageIdx < stages; ++stageIdx) User::ins->UpdateStar(stageIdx, 1);
    User::ins->UpdateUserStar();
}

TEST(StageMap, AStageOpensOnceAsManyAreClearedAsItsIndex) {
    LobbyVisit play;
    for (const int cleared : {0, 10, 23}) {
        SCOPED_TRACE(cleared);
        // For 23 cleared, area is 2 and place is 3: the map shows "3/10", btn_real 3 is shut,
        // btn_stage4 opens index 23 and btn_stage5 does not open. Areas are numbered from 0 on
        // their buttons, stages from 1.
        const int area = cleared / 10, place = cleared % 10;
        Clear(cleared);
        play.Do("tap btn_stage; wait 1");
        EXPECT_TRUE(play.Shows(fmt::format("{}/10", place)));
        EXPECT_FALSE(play.Try(fmt::format("tap btn_real {}", area + 1)));

        play.Do(fmt::format("tap btn_real {}; tap btn_stage{}", area, place + 1));
        EXPECT_FALSE(play.Try(fmt::format("tap btn_stage{}", place + 2)));
        EXPECT_EQ(Statics::StageIdx, cleared);
        play.Do("tap UiStageInfo.OnClick_hide; tap UiScenario3d.OnClick_hideStageRoot; tap UiScenario3d.OnClick_hide");
    }
}

TEST(StageMap, TheLastStageHasNoNextAndThePlaneListLeadsBackToIt) {
    LobbyVisit play;
    Clear(Statics::OpenStageCnt);
    // This index is one past the last, as after winning the final stage, and has to be brought
    // back to OpenStageCnt - 1.
    LobbyManager::ins->uiScenario->ShowStageInfo(Statics::OpenStageCnt);
    play.Do("wait 0.3; tap btn_selectPlane; tap li_plane 1; back; wait 0.3");
    EXPECT_EQ(Statics::StageIdx, Statics::OpenStageCnt - 1);
    EXPECT_TRUE(play.Shows("AREA 07"));

    play.Do("back");
    EXPECT_FALSE(play.Try("tap btn_start")) << "the back key closes the information first";
    play.Do("tap btn_stage10; tap btn_start; until scene 3_game 15");
}

TEST(TimeAttackScreen, AFreeSlotLeadsToThePlaneListAndThenShowsThePlane) {
    LobbyVisit play;
    play.Own("gold", 100000);
    play.Own("xp", Balance::ins->LvToStartXp(10));
    play.Do("tap btn_hangar; tap li_plane 1; tap btn_buyFlight; wait 0.3; tap btn_yes; back");
    play.Do("tap btn_timeAttack; tap btn_crewSlot 0; tap li_plane 1; tap btn_equipCrew; back; wait 0.3");
    EXPECT_TRUE(play.Shows(Translate(Balance::ins->playerFlights().at(1)->localizeName)));
    EXPECT_FALSE(play.Shows("Add a plane"));
}

TEST(Milestones, EachListPaysAGoalThatIsJustReachedOnceAndNoneBeyondIt) {
    LobbyVisit play;
    const Balance& tables = *Balance::ins;
    // One star per stage makes the total exactly the first goal, and the score below is also
    // exact, so a comparison that asked for more than the goal would fail.
    Clear(tables.starRewards[0].star);
    const auto score = static_cast<float>(tables.timeAttackRewards[0].score);
    User::ins->UpdateRecordSv(Record::Type::TimeAttakHighScore, score, GameCaculate::Replace);
    play.Reenter();

    const struct {
        const char *open, *leave;
        const MilestoneRow& first;
    } lists[] = {
        {"tap btn_stage; wait 1; tap btn_starRewards", "tap UIStarRewards.Hide; back", tables.starRewards[0]},
        {"tap btn_timeAttack; tap btn_scoreRewards", "tap btn_close; tap UiRankMode.Hide", tables.timeAttackRewards[0]},
        {"tap btn_profile", "tap UiPlayerProfile.Hide", tables.rankRewards[0]}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.open);
        const Rewardable::Q& reward = list.first.rQs.front();
        // Read anew for each list, since two lists may pay in the same currency.
        const int before = Owned(reward.id);
        play.Do(list.open);
        play.Do("wait 0.3; tap btn_claim 0; wait 1.5; back");
        // Entry 0 has been paid and entry 1 lies beyond the progress made, so neither may offer
        // its button.
        EXPECT_FALSE(play.Try("tap btn_claim 0"));
        EXPECT_FALSE(play.Try("tap btn_claim 1"));
        EXPECT_EQ(Owned(reward.id), before + reward.q());
        play.Do(list.leave);
    }
}

}  // namespace
}  // namespace vantoria
