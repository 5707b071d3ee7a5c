/*
 * Follows the time attack's whale through its entrance, wounds, flight, return and death, and
 * checks when the player has the screen. The fixture summons it by setting its last spawn time
 * back, which spares the tests a long wait. The entrance and the death take the display away for
 * about six seconds, and the waits below are chosen to end inside or just after that.
 */
#include "battle/controls/ui_virtual_controller.h"
#include "battle/hud/ui_hud.h"
#include "battle/time_attack/time_attack_run.h"
#include "combat/battle_link.h"

namespace vantoria {
namespace {

class WhaleFight : public TimeAttackRun {
protected:
    WhaleFight() { Summon(); }

    void Summon() {
        flow().MaxBehemothNum = 1;
        // Makes the time since the last spawn equal to the target: with the timer at 100 and a
        // target of 60, the last spawn moves to 40 and the whale is due.
        flow().BehemothLastSpawnTime = flow().SpawnTimer - flow().BehemothSpawnTargetTime;
        play.Do("wait 0.1");
    }
    void EndItsStay() {
        flow().BehemothLastSpawnTime = flow().SpawnTimer - TimeAttackFlowManager::kWhaleStaySeconds;
        play.Do("wait 0.1");
    }
    static Destroyable& whale() { return *Behemoth::ins->object().Get<Destroyable>(); }
    static void Hurt(float damage) {
        DmgInfo hit;
        hit.dmg = damage;
        whale().OnHit(hit);
    }
    static auto lostTurrets() {
        return std::ranges::count_if(Behemoth::ins->Turrets, [](auto& turret) { return !turret->activeSelf(); });
    }
    static bool playerHasScreen() {
        return GM::ins->canvas->activeSelf() && !GM::ins->canvasBehemoth->activeSelf() && player().useCam &&
               !player().isSheltered;
    }
};

TEST_F(WhaleFight, ItFleesAndComesBackWithItsWounds) {
    play.Do("wait 4");
    EXPECT_FALSE(GM::ins->canvas->activeSelf() || player().useCam);
    EXPECT_TRUE(play.Shows("Sky Whale"));
    play.Do("wait 2.4");
    EXPECT_TRUE(playerHasScreen());
    EXPECT_EQ(whale().hpS->c, 50000);
    EXPECT_EQ(secondsLeft(), Stage::ins->step()->duration);
    EXPECT_FALSE(BattleLink::Get().AllowsHitShake());

    // 2379 is just too little to cost a turret, while the other two hits cost one each. Together
    // they make 20000, which leaves the 30000 health that it comes back with.
    for (const float damage : {2379.0F, 7621.0F, 10000.0F}) Hurt(damage);
    EXPECT_EQ(lostTurrets(), 2);
    const float score = Stage::ins->exploitCurr;
    EndItsStay();
    // Would kill a whale that still took damage, but this one is already fleeing and returns with
    // its 30000.
    Hurt(1e6F);
    EXPECT_TRUE(playerHasScreen());
    play.Do("wait 4");
    EXPECT_EQ(flow().BehemothNum, 0);
    EXPECT_EQ(UiHud::ins->FindMark(whale()), nullptr);

    Summon();
    play.Do("wait 6.4");
    EXPECT_EQ(whale().hpS->c, 30000);
    EXPECT_EQ(lostTurrets(), 2);
    // The guns it took away and those it comes back without were paid for when they were lost.
    EXPECT_EQ(Stage::ins->exploitCurr, score);
    Hurt(2380);
    EXPECT_EQ(lostTurrets(), 3);
    EXPECT_EQ(flow().FirePos.size(), 3);
    EXPECT_FALSE(GM::ins->killedWhale);
}

TEST_F(WhaleFight, ItDiesOnceAndDoesNotFleeWhileItFalls) {
    play.Do("wait 6.4");
    const float height = whale().tr().position().y;
    Hurt(50000);
    const float score = Stage::ins->exploitCurr;
    EXPECT_GE(score, 5000);
    // More hits, a second DestroyAct and the end of its stay must neither pay again nor cut the
    // fall short.
    Hurt(50000);
    Behemoth::ins->DestroyAct();
    EndItsStay();
    play.Do("wait 5.5");
    EXPECT_EQ(Stage::ins->exploitCurr, score);
    EXPECT_TRUE(Behemoth::ins->WingsDestroyed);
    EXPECT_LT(whale().tr().position().y, height - 80);
    EXPECT_FALSE(playerHasScreen());

    play.Do("wait 0.7");
    EXPECT_TRUE(GM::ins->killedWhale && playerHasScreen());
    EXPECT_EQ(flow().BehemothNum, 0);
    // After a death, unlike after a flight, the next whale comes whole.
    Summon();
    play.Do("wait 6.4");
    EXPECT_EQ(whale().hpS->c, 50000);
    EXPECT_EQ(lostTurrets(), 0);
}

TEST_F(WhaleFight, TheScreenComesBackWhenTheWhaleVanishesInAnAct) {
    play.Do("wait 4");
    // Falls inside the entrance, so the screen has to come back without the act reaching its end.
    Behemoth::ins->object().Destroy();
    play.Do("wait 0.1");
    EXPECT_TRUE(playerHasScreen());
}

TEST_F(WhaleFight, ControlsLetGoOfWhileTheDisplayIsAwayDoNotStick) {
    play.Do("wait 6.4; press btn_boost; stick 1 0; wait 0.2");
    Hurt(50000);
    // The releases come while the death hides the display. If they were lost, boosting would drain
    // the gauge filled below and the stick would stay pushed.
    play.Do("wait 0.5; release btn_boost; stick 0 0; wait 6");
    ASSERT_TRUE(playerHasScreen());
    player().boostGauge().SetC(player().boostGauge().m);
    play.Do("wait 4");
    EXPECT_EQ(player().boostGauge().c, player().boostGauge().m);
    EXPECT_EQ(UiVirtualController::ins->move, Vec2{});
}

TEST_F(WhaleFight, TheEntranceSparesThePlayerAndGivesWayToTheEndOfTheRun) {
    Sortie::Kill(player());
    EXPECT_TRUE(player().IsAlive());
    // Ends the run during the entrance, which must then give the screen back well before its usual
    // 6.4 seconds.
    secondsLeft() = -1;
    play.Do("wait 3.5");
    EXPECT_TRUE(playerHasScreen());
    EXPECT_EQ(play.Do("wait 2; state")["battle"]["result"], Json("clear"));
    EXPECT_FALSE(GM::ins->canvas->activeSelf());
}

}  // namespace
}  // namespace vantoria
