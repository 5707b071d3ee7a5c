/*
 * Flies whole battles by script and checks how they end: the result, the pay, the clock, the
 * camera and the scene that follows. Most tests build a Sortie from a stage index, often with
 * stage text of their own, take off, send commands and then look at the shared User, GM and Time.
 * Gold and rubies are noted before the battle and compared as differences. Where saving matters,
 * the user is loaded again before the checks.
 */
#include <gtest/gtest.h>

#include "battle/director/gm.h"
#include "battle/stage/stage.h"
#include "battle/story/ui_dialogue.h"
#include "combat/flight/flight.h"
#include "data/user.h"
#include "engine/assets/assets.h"
#include "engine/core/json_values.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "support/owned.h"
#include "support/sortie.h"

namespace vantoria {
namespace {

constexpr int kSurviveStage = 4, kBossStage = 9, kWaveStage = 100;

TEST(Battle, ThePilotClearsAGeneratedStageOfEachKindAndIsPaid) {
    const struct {
        int stage;
        StepType objective;
    } cases[] = {{0, StepType::Exploit},
                 {1, StepType::DestroyCnt},
                 {kSurviveStage, StepType::Survive},
                 {5, StepType::DestroyCnt},
                 {kBossStage, StepType::Boss}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        Sortie sortie(c.stage);
        const int goldBefore = Owned("gold"), xpBefore = User::ins->GetXp();
        sortie.TakeOff();
        sortie.Protect();
        EXPECT_FALSE(sortie.play.Shows("LOADING"));
        // Checked before the flight, so a generator that gives this index another objective is
        // noticed here and not by a puzzling result.
        EXPECT_EQ(sortie.stage().step()->type, c.objective);
        sortie.Do("fly 240");
        ASSERT_EQ(sortie.battle()["result"], Json("clear"));

        // Loading again makes the checks below read what the win has saved, not what is merely in
        // memory.
        User::ins->LoadLocal();
        EXPECT_GE(User::ins->GetStar(c.stage), 2);
        // Stage 4 pays exactly 2 * 5 + 10 = 20 experience, and at least 10 * 5 + 100 = 150 gold.
        // Gold has only a lower bound, so further income does not fail the test.
        EXPECT_EQ(User::ins->GetXp() - xpBefore, 2 * (c.stage + 1) + 10);
        EXPECT_GE(Owned("gold") - goldBefore, 10 * (c.stage + 1) + 100);
        // The offer of an advertisement has to be turned down before the button for the next stage
        // can be awaited.
        sortie.Do(
            "until button UiResult.CancelAd 10; tap UiResult.CancelAd; until button GM.NextStage 2; tap GM.NextStage; "
            "until scene 2_lobby 1");
        EXPECT_TRUE(User::ins->stageSelectOnNext && User::ins->lastStageCleared);
        EXPECT_EQ(User::ins->playedStageIdx, c.stage);
    }
}

TEST(Battle, TheSameSeedAndScriptGiveTheSameBattle) {
    // Builds a new sortie for each call and compares the whole state as text, so a difference in a
    // single value is enough to fail.
    const auto play = [] {
        Sortie sortie(8, "", "--seed 7");
        return sortie.Do("fly 25; stick 1 0.5; wait 2; state").Dump();
    };
    const std::string first = play();
    EXPECT_EQ(play(), first);
}

TEST(Battle, TheDrawnCameraMovesEvenlyInLevelFlight) {
    Sortie sortie(1, Sortie::StageText(1, R"("steps": [{"type": 5, "duation": 60}])"));
    sortie.Do("wait 7");
    std::vector<float> moves;
    Vec3 before, now;
    // Takes 31 positions for 30 moves, since the first has none before it. The pauses are about a
    // sixtieth of a second, and the longest move may exceed the shortest by less than 5 percent:
    // 1.00 allows up to 1.05.
    for (int frame = 0; frame <= 30; ++frame) {
        ReadValue(sortie.Do("wait 0.0167; state")["battle"]["camera"]["pos"], now);
        if (frame > 0) moves.push_back(distance(before, now));
        before = now;
    }
    EXPECT_LT(std::ranges::max(moves), std::ranges::min(moves) * 1.05F);
}

TEST(Battle, DeathLosesForGoodAndPaysNothing) {
    Sortie sortie(1, Sortie::StageText(1, R"("steps": [{"type": 5, "duation": 1}])"));
    const int goldBefore = Owned("gold");
    sortie.TakeOff();
    // The step's time runs out while the wreck is still falling.
    Sortie::Kill(sortie.player());
    // The one-second step is long over by now, yet it must not count as survived. The defeat then
    // comes between 3.5 and 4.5 seconds after the kill.
    EXPECT_EQ(sortie.AwaitResult(3.5F), "");
    EXPECT_EQ(sortie.AwaitResult(1), "fail");

    sortie.Do("until button GM.Restart 3");
    // A lost stage offers no way on to the next one.
    EXPECT_FALSE(sortie.play.Try("tap GM.NextStage"));
    sortie.Do("tap GM.Restart; until scene 2_lobby 1");
    User::ins->LoadLocal();
    EXPECT_EQ(User::ins->GetStar(1), 0);
    EXPECT_EQ(Owned("gold"), goldBefore);
    EXPECT_TRUE(User::ins->stageSelectOnRestart);
}

// The plane breaks up a second after it is shot down; the camera stays on its burning pieces until the result opens.
TEST(Battle, TheCameraWatchesTheWreckBurnAndFallUntilTheResult) {
    Sortie sortie(1, Sortie::StageText(1, R"("steps": [{"type": 5, "duation": 60}])"));
    sortie.TakeOff();
    Sortie::Kill(sortie.player());
    // Late enough for the plane to have broken up, but just before the result, which must follow
    // within another half second.
    sortie.Do("wait 3.8");
    ASSERT_EQ(sortie.AwaitResult(0), "");
    const auto blasts = World::Get().FindAll<ParticleSystem>();
    const auto wreck =
        std::ranges::find(blasts, "WreckBlast", [](const ParticleSystem* each) { return each->object().name; });
    ASSERT_NE(wreck, blasts.end());
    const Object& remains = (*wreck)->object();
    int burning = 0;
    // The blast is made of several particle systems below one object, so the particles of all of
    // them are added up.
    for (const ParticleSystem* part : remains.GetAllInChildren<ParticleSystem>()) burning += part->particleCount();
    EXPECT_GT(burning, 0);
    const Object& camera = *GM::ins->camTr;
    // The dot product of two unit vectors is the cosine of the angle between them. A value above
    // cos 10°, about 0.985, means the wreck is less than 10 degrees off the middle of the view.
    EXPECT_GT(dot(camera.forward(), normalize(remains.position() - camera.position())), std::cos(glm::radians(10.0F)));
    EXPECT_EQ(sortie.AwaitResult(0.5F), "fail");
}

// A win in time pays 50 + 7 = 57 gold and the 2 hidden rubies. The 1000 gold hang on a target of
// 999 that one kill does not meet, so a reward paid wrongly would stand out in the sum.
constexpr const char* kOneKillInThreeSeconds = R"(
    "steps": [{"type": 4, "targetCnt": 1, "duation": 3}], "flights": ["kite_a_R_1$0*600*3000^0*0*0^1*1*1"],
    "rewards": [{"type": 3, "rewardableId": "gold", "rewardableQ": 50},
                {"type": 0, "targetVal": 3, "rewardableId": "gold", "rewardableQ": 7},
                {"type": 2, "targetVal": 999, "rewardableId": "gold", "rewardableQ": 1000},
                {"type": 3, "rewardableId": "ruby", "rewardableQ": 2, "isHide": true}])";

TEST(Battle, RunningOutOfTimeLosesAtOnce) {
    Sortie sortie(1, Sortie::StageText(1, kOneKillInThreeSeconds));
    sortie.TakeOff();
    EXPECT_EQ(sortie.AwaitResult(4.5F), "fail");
    // The back key must still lead to the lobby after the app has been in the background.
    sortie.Do("until button GM.ToLobby 3; background; foreground; back; until scene 2_lobby 1");
    EXPECT_FALSE(User::ins->lastStageCleared);
    EXPECT_EQ(User::ins->GetStar(1), 0);
}

TEST(Battle, AWinInTheLastSecondStandsAndIsTimedWhenItHappens) {
    Sortie sortie(1, Sortie::StageText(1, kOneKillInThreeSeconds));
    const int goldBefore = Owned("gold"), rubiesBefore = Owned("ruby");
    sortie.TakeOff();
    // The kill falls half a second before the limit, while the result opens later. The reward for
    // clearing within 3 seconds is paid only if the time is taken at the kill.
    sortie.Do("wait 2.5");
    Sortie::Kill(*sortie.living("R").at(0));
    EXPECT_EQ(sortie.AwaitResult(5), "clear");

    EXPECT_EQ(User::ins->GetStar(1), 2);
    EXPECT_EQ(Owned("gold") - goldBefore, 57);
    EXPECT_EQ(Owned("ruby") - rubiesBefore, 2);
    sortie.Do("until button UiResult.WatchAd 6");
    EXPECT_TRUE(sortie.play.Shows("57") && sortie.play.Shows("Clear within 3 sec"));
    EXPECT_FALSE(sortie.play.Try("tap GM.NextStage")) << "the exits follow the offer";

    // Only an advertisement that is watched to its end doubles the gold.
    sortie.Do("tap UiResult.WatchAd; wait 0.5; tap btn_ad_close; wait 2");
    EXPECT_EQ(Owned("gold") - goldBefore, 57);
    EXPECT_FALSE(sortie.play.Try("tap GM.NextStage")) << "an unfinished advertisement leaves the offer open";
    // This time the advertisement runs for 3.5 seconds before it is closed, and the gold grows
    // from 57 to 114. The offer is then gone, so it cannot be doubled twice.
    sortie.Do("tap UiResult.WatchAd; wait 3.5; tap btn_ad_close; until button GM.NextStage 1");
    EXPECT_EQ(Owned("gold") - goldBefore, 2 * 57);
    EXPECT_FALSE(sortie.play.Try("tap UiResult.WatchAd"));
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST(Battle, TimeAttackPaysWhatWasCollectedAndKeepsTheBestScore) {
    // A score of 0 forfeits the 300 collected, a score equal to the old best of 500 is paid but is
    // no record, and 501 is both.
    const struct {
        float score;
        int gold;
        float best;
    } cases[] = {{0, 0, 500}, {500, 300, 500}, {501, 300, 501}};
    for (const auto& c : cases) {
        Sortie sortie(150, Sortie::StageText(150, R"("steps": [{"type": 4, "targetCnt": 999, "duation": 60}])"));
        // Sets the old best anew for each row, whatever the row before has left.
        User::ins->UpdateRecordSv(Record::Type::TimeAttakHighScore, 500, GameCaculate::Replace);
        const int goldBefore = Owned("gold");
        sortie.TakeOff();
        sortie.stage().exploitCurr = c.score;
        sortie.stage().AddBonusReward({"gold", 100});
        sortie.stage().AddBonusReward({"gold", 200});
        // Ends the step at once instead of flying its 60 seconds.
        sortie.stage().Timeout();
        // Back turns the offer of doubled gold down; without gold there is no offer, and the exits come at once.
        if (c.gold > 0) sortie.Do("until button UiResult.CancelAd 6; back");
        sortie.Do("until button GM.ToLobby 6");
        EXPECT_EQ(Owned("gold") - goldBefore, c.gold);
        EXPECT_EQ(User::ins->GetRecordSv(Record::Type::TimeAttakHighScore), c.best);
        EXPECT_EQ(sortie.play.Shows("NEW RECORD"), c.best > 500);
    }
}

TEST(Battle, APlaneThatDivesIntoTheSeaDoesNotStandThere) {
    Sortie sortie(1, Sortie::StageText(1, R"("steps": [{"type": 5, "duation": 200}])"));
    sortie.TakeOff();
    sortie.Do("stick 0 -1; wait 1.8; stick 0 0; wait 25");
    const Flight& plane = sortie.player();
    // The loss of health proves that the plane did hit something; without it the next check would
    // pass for a plane that simply flew on.
    EXPECT_LT(plane.hpS->c, plane.hpS->m);
    EXPECT_TRUE(!plane.IsAlive() || length(plane.rg->velocity()) > 1);
}

TEST(Battle, EachWavePaysOnceAndThereIsAlwaysAWayOut) {
    for (const bool stopsByChoice : {true, false}) {
        Sortie sortie(kWaveStage);
        const int goldBefore = Owned("gold");
        sortie.TakeOff();
        sortie.Protect();
        EXPECT_FALSE(sortie.play.Shows("LOADING"));
        for (int wave = 0; wave < 2; ++wave) {
            // Flies in short pieces until the popup after a wave changes the clock. The limit of
            // 60 pieces, 180 seconds, keeps a wave that never ends from hanging the test.
            for (int tries = 0; tries < 60 && Time::timeScale() == 1; ++tries) sortie.Do("fly 3");
            // A kill behind the popup is not another wave.
            for (Actor* enemy : sortie.living("R")) Sortie::Kill(*enemy);
            // Opens and closes the pause panel over the popup, which must still be there for the
            // taps that follow. After the second wave it stays open for the choice below.
            sortie.Do("back; tap btn_resume");
            if (wave == 0) sortie.Do("tap btn_continue");
        }
        User::ins->LoadLocal();
        // The first wave pays 30 and the second 60. The kills made behind the popup add nothing to
        // these 90.
        EXPECT_EQ(Owned("gold") - goldBefore, 30 + 60);

        if (stopsByChoice) {
            sortie.Do("tap btn_stop; until scene 2_lobby 1");
        } else {
            sortie.Do("tap btn_continue");
            Sortie::Kill(sortie.player());
            sortie.Do("until button GM.ToLobby 7; tap GM.ToLobby; until scene 2_lobby 1");
        }
    }
}

TEST(Pause, HoldsTheBattleUntilThePlayerResumes) {
    Sortie sortie(kSurviveStage);
    // While it is still loading.
    sortie.Do("background; wait 3; foreground; wait 1");
    // Four seconds have passed and there is still no player: the pause that the background caused
    // holds the loading too.
    EXPECT_TRUE(sortie.battle()["player"].IsNull());
    sortie.Do("tap btn_resume");
    sortie.TakeOff();

    const Json paused = sortie.Do("tap btn_pause; wait 0.1; state");
    // The whole state is compared, so nothing it reports may move during three seconds of pause.
    EXPECT_EQ(sortie.Do("wait 3; state"), paused);
    EXPECT_EQ(sortie.Do("back; state")["timeScale"].AsFloat(), 1);
    // The back key closed the panel above and opens it again here, this time to leave.
    sortie.Do("back; tap btn_leave; until scene 2_lobby 1");
    EXPECT_TRUE(User::ins->stageSelectOnLeave);
}

TEST(Pause, NeitherLosesNorOutlastsWhateverElseStoppedTheClock) {
    Sortie sortie(1, Sortie::StageText(1, R"(
        "steps": [{"type": 14, "targets": ["kite_a_R_1_B$0*600*900^0*0*0^1*1*1"]}],
        "flights": ["kite_a_R_1_B$0*600*900^0*0*0^1*1*1"])"));
    sortie.TakeOff();
    // The first back pauses the boss's introduction and the second resumes it. Had it run on
    // during the ten seconds between, it would be over by now and the clock would be running.
    sortie.Do("wait 3; back; wait 10; back");
    EXPECT_EQ(Time::timeScale(), 0) << "the introduction goes on";
    sortie.Do("wait 4");
    EXPECT_EQ(Time::timeScale(), 1);

    // A tutorial that ends behind the pause panel.
    Time::SetTimeScale(0);
    sortie.Do("back");
    Time::SetTimeScale(1);
    sortie.Do("wait 0.1");
    // The panel was opened with the clock at 0, and something else set it to 1 meanwhile. The
    // pause has to win while it is open, and resuming must give 1, not the 0 found at the start.
    EXPECT_EQ(Time::timeScale(), 0);
    sortie.Do("tap btn_resume");
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST(Battle, OneThatCannotBePlayedIsAnErrorAndLeadsBackToTheLobby) {
    const std::string twice = R"("wps": ["a$0*0*0^0*0*0^1*1*1", "a$0*0*0^0*0*0^1*1*1"])";
    // An index below zero, broken JSON, two waypoints of one name, a comma for a decimal point, a
    // scale of 11000, an unknown area, and a stage without steps.
    const std::pair<int, std::string> cases[] = {
        {-1, ""},
        {1, "{not json"},
        {1, Sortie::StageText(1, twice)},
        {1, Sortie::StageText(1, R"("wps": ["a$0,5*0*0^0*0*0^1*1*1"])")},
        {1, Sortie::StageText(1, R"("flights": ["kite_a_R_1$0*450*0^0*0*0^1*1*11000"])")},
        {1, Sortie::StageText(1, R"("areas": ["nowhere$0*0*0^0*0*0^1*1*1"])")},
        {1, R"({"stageName": "1", "BgName": "isles"})"},
    };
    for (const auto& [stageIdx, text] : cases) {
        Sortie sortie(stageIdx, text);
        EXPECT_TRUE(sortie.play.Try("until scene 2_lobby 3")) << text;
        EXPECT_GT(sortie.play.TakeErrors(), 0) << text;
    }
}

TEST(Battle, AStageWithoutItsBackgroundOrWithAFarWaypointIsStillFlown) {
    Sortie sortie(1, Sortie::StageText(1, R"("BgName": "nowhere", "wps": ["far$0*1e30*0^0*0*0^1*1*1"])"));
    sortie.TakeOff();
    EXPECT_EQ(sortie.battle()["stage"], Json(1));
    EXPECT_FALSE(sortie.stage().object().Find("bg"));
    EXPECT_EQ(sortie.stage().object().Find("wayPoints")->child(0).position().y, 1e30F);
}

TEST(Battle, AStageWhoseFileCannotBeReadIsNotFlownAsAnother) {
    // Declared before the playthrough, so that the folder is deleted after the game that reads
    // from it has ended.
    const TemporaryFolder assets;
    Playthrough play;
    const std::string text = Assets::Get().Read("stages/000.json");
    // Half of the file is not valid JSON, so it exists but cannot be parsed.
    WriteFile(assets.path() / "stages/000.json", text.substr(0, text.size() / 2));
    play.Restart(fmt::format("--stage 0 --assets {}", assets.path().string()));
    EXPECT_GT(play.TakeErrors(), 0);
    EXPECT_TRUE(play.Try("until scene 2_lobby 3"));
    // The errors are counted afresh: the first count covers the start, this one the attempt to
    // play the stage.
    EXPECT_GT(play.TakeErrors(), 0);
}

TEST(Battle, AFocusHandsClockCameraAndDisplayBack) {
    Sortie sortie(1, Sortie::StageText(1, kOneKillInThreeSeconds));
    sortie.TakeOff();
    Actor& enemy = *sortie.living("R").at(0);
    GM::ins->OnTargetFocus(enemy);
    // The clock still stands after 3.9 seconds, and the weapon button is back within 0.3 more, so
    // the focus is bounded from both sides.
    sortie.Do("wait 3.9");
    EXPECT_EQ(Time::timeScale(), 0);
    sortie.Do("until button btn_weapon0 0.3");

    bool isOver = false;
    // Runs the focus directly to see its callback and the camera: the player's camera is off from
    // the first moment and on again when the callback has been called.
    sortie.stage().Run(sortie.stage().ActForFocus(enemy, [&isOver] { isOver = true; }));
    EXPECT_FALSE(sortie.player().useCam);
    sortie.Do("until button btn_weapon0 5.2");
    EXPECT_TRUE(isOver && sortie.player().useCam);
    EXPECT_EQ(Time::timeScale(), 1);

    // The time runs out while these words are on show, and the result must clear them away.
    UiDialogue::ins->Show({"last words"}, {});
    sortie.Do("wait 2.1");
    ASSERT_EQ(sortie.AwaitResult(1), "fail");
    EXPECT_FALSE(sortie.play.Shows("last"));
}

TEST(Battle, WithoutAPlaneToFlyItLeadsBackToTheLobby) {
    Sortie sortie(1);
    // The planes are removed after the sortie is set up but before the battle needs one. Exactly
    // one error may follow, not a chain of them.
    User::ins->s.vehicleSs.clear();
    EXPECT_TRUE(sortie.play.Try("until scene 2_lobby 3"));
    EXPECT_EQ(sortie.play.TakeErrors(), 1);
}

}  // namespace
}  // namespace vantoria
