// Coming back from a battle: the screen that opens, and the dialogue, the review and the advertisement after it.
#include <gtest/gtest.h>

#include "battle/director/gm.h"
#include "data/balance.h"
#include "data/user.h"
#include "support/lobby_visit.h"

namespace vantoria {
namespace {

// Counted from 0, with ten stages to an area: 12 is 1 * 10 + 2, hence btn_real 1 and btn_stage3 in
// OpenTheStage.
constexpr int kStageIdx = 12;
constexpr const char* kAdText = "Advertisement placeholder";

// A player who has come as far as the third stage of the second area, in a campaign without a story.
class BackFromBattle : public testing::Test {
protected:
    // The member play is constructed before this body runs, so Balance::ins and User::ins are
    // changed only once the visit exists.
    BackFromBattle() {
        Balance& tables = *Balance::ins;
        tables.tutorialBalances.clear();
        tables.gameDialogueDatas.clear();
        tables.stageBalances.at(kStageIdx).data.clear();
        User::ins->EnableStages(kStageIdx);
    }

    // Has to run after the constructor, which empties gameDialogueDatas. The lobby step finds its
    // line through id 1.
    static void GiveTheStageALobbyDialogue() {
        Balance::ins->dialogueBalances = {{.id = 1, .img = "operator", .name = "OK", .msg = "SlotFullMsg"}};
        Balance::ins->gameDialogueDatas = {{.stageIdx = kStageIdx, .lobbySteps = {{.dialogueIds = {1}}}}};
    }
    void OpenTheStage() { play.Do("tap btn_stage; wait 0.6; tap btn_real 1; wait 0.3; tap btn_stage3; wait 0.3"); }
    // Expects the screen with the given button to be open already, and returns once the battle can
    // be paused.
    void Start(const std::string& button = "btn_start") {
        play.Do("tap " + button + "; until scene 3_game 2; until button btn_pause 20");
    }
    void Win() {
        GM::ins->TestShow();
        play.Do("until button btn_cancelAd 30; tap btn_cancelAd; until button btn_nextStage 1");
    }
    void LeaveBy(const std::string& button) { play.Do("tap " + button + "; until scene 2_lobby 2; wait 0.6"); }
    void GiveUpBy(const std::string& button) {
        play.Do("tap btn_pause; wait 0.4");
        LeaveBy(button);
    }

    LobbyVisit play;
};

TEST_F(BackFromBattle, EachExitOpensItsOwnScreenOnce) {
    OpenTheStage();
    Start();
    GM::ins->TestStageClear();  // Ends it with the player's own plane as the wreck.
    play.Do("until button btn_restart 30");
    EXPECT_FALSE(play.Try("tap btn_nextStage"));
    LeaveBy("btn_restart");
    // The stage is unchanged, and the Start that follows taps btn_start without opening anything,
    // so the restart must have led to the stage's information.
    EXPECT_EQ(Statics::StageIdx, kStageIdx);

    Start();
    GiveUpBy("btn_leave");
    play.Do("wait 1");
    EXPECT_TRUE(play.Shows("AREA 02"));
    // Leaving shows the area's stages without the information on top. The fourth stage, index 13,
    // is still shut because index 12 has not been won.
    EXPECT_FALSE(play.Try("tap btn_start") || play.Try("tap btn_stage4"));

    play.Do("tap btn_stage3; wait 0.3");
    Start();
    Win();
    LeaveBy("btn_nextStage");
    EXPECT_EQ(Statics::StageIdx, kStageIdx + 1);
    EXPECT_FALSE(play.Shows(kAdText)) << "nobody sees one before having been asked for a review";
    // The three back steps close the information, the stages and the areas in turn, which clears
    // the way to btn_timeAttack.
    play.Do("back; wait 0.1; back; wait 0.6; back; tap btn_timeAttack; wait 0.3");

    Start("btn_play");
    GiveUpBy("btn_leave");
    play.Do("until button btn_play 1");
    // After entering the lobby afresh btn_stage can be tapped at once, so the time attack screen
    // has not opened a second time.
    play.Reenter();
    play.Do("tap btn_stage");
}

TEST_F(BackFromBattle, TheDialogueComesFirstAndThenTheReviewOrTheAdvertisement) {
    GiveTheStageALobbyDialogue();
    const auto winAndListen = [&] {
        Start();
        Win();
        LeaveBy("btn_lobby");
        // While the dialogue is up, neither the advertisement nor the stage behind it may be
        // reached.
        EXPECT_FALSE(play.Shows(kAdText) || play.Try("tap btn_stage3"));
        play.Do("tap btn_skip; wait 0.5");
    };
    OpenTheStage();
    // The first two wins bring nothing after the dialogue: the tap on btn_stage3 would fail if
    // something covered it.
    for (int visit = 1; visit < 3; ++visit) {
        winAndListen();
        play.Do("tap btn_stage3; wait 0.3");
    }
    winAndListen();
    play.Do("tap btn_review_rate; wait 0.2; tap btn_stage3; wait 0.3");
    EXPECT_EQ(User::ins->s.isAppReview, 1);

    // The review was asked for after the third win, so this fourth one is the first to bring an
    // advertisement. The count stands at 1 while it shows and returns to 0 once it is closed.
    winAndListen();
    EXPECT_EQ(User::ins->playedStageAdCount, 1);
    play.Do("back; wait 3.5; tap btn_ad_close; wait 0.2");
    EXPECT_EQ(User::ins->playedStageAdCount, 0);

    play.Do("tap btn_stage3; wait 0.3");
    Start();
    GiveUpBy("btn_leave");
    EXPECT_TRUE(play.Shows(kAdText)) << "without a win there is no dialogue to wait for";
}

TEST_F(BackFromBattle, TimeAttackEndsInAnAdvertisementThatIsNotCounted) {
    // Advertisements wait until a review has been asked for, so without this none would appear
    // here.
    User::ins->UpdateAppReview(true);
    play.Do("tap btn_timeAttack; wait 0.3");
    Start("btn_play");
    GiveUpBy("btn_leave");
    EXPECT_TRUE(play.Shows(kAdText));
    EXPECT_EQ(User::ins->playedStageAdCount, 0);
    play.Do("wait 3.5; tap btn_ad_close; wait 0.2; until button btn_play 1");
}

}  // namespace
}  // namespace vantoria
