/*
 * Checks the time attack's waves, spawn timers and pick-ups. ScriptOf writes a wave's plan as text
 * without a battle, while the TimeAttackRun tests play on from the end of the count-down. The
 * fixture has set the timers' limits to 0, so a test that wants planes from them raises the limits
 * itself.
 */
#include "battle/time_attack/time_attack_run.h"
#include "data/balance.h"
#include "data/user.h"

namespace vantoria {
namespace {

// Star, level and seconds of each enemy, step by step.
std::string ScriptOf(int waveNum) {
    // Gives kind, star*level+seconds, then the step's delay in brackets: "elite1*6+60 [0]" is one
    // elite of star 1 and level 6, worth 60 seconds, in a step with delay 0.
    Wave wave;
    wave.waveNum = waveNum;
    wave.Init();
    std::string script;
    for (const Wave::Step& step : wave.steps) {
        for (const Wave::Step::Spawn& spawn : step.spawns) {
            const char* kind = spawn.isElite ? "elite" : spawn.isBoss ? "boss" : "";
            script += fmt::format("{}{}*{}+{} ", kind, spawn.star, spawn.lv, spawn.addTime);
        }
        script += fmt::format("[{}] ", step.delay);
    }
    return script;
}

std::vector<std::string> NamesOfPlanes(std::string_view side) {
    std::vector<std::string> names;
    for (const Flight* plane : World::Get().FindAll<Flight>()) {
        if (plane->IsAlive() && !plane->isLocal && plane->object().tag == side) names.push_back(plane->object().name);
    }
    // Sorted so that the order of spawning does not matter; equal names stay, which lets a test
    // count planes.
    std::ranges::sort(names);
    return names;
}

TEST(Wave, GrowsFromTheFourthOnAndEveryThirdIsTheElite) {
    EXPECT_EQ(ScriptOf(1), "1*1+5 [30] 2*1+10 [40] 3*1+15 [50] boss1*2+30 [0] ");
    EXPECT_EQ(ScriptOf(3), "elite1*6+60 [0] ");
    EXPECT_EQ(ScriptOf(5), "1*7+5 1*7+5 [30] 1*7+5 1*7+5 2*7+10 [40] 1*7+10 2*7+10 3*6+15 [50] boss1*10+30 [0] ");
}

TEST_F(TimeAttackRun, AStepFollowsItsDelayOrTheLastKillAndKillsPayTimeAndRewards) {
    // The first step's delay of 30 seconds runs out between these two waits, with the first enemy
    // still alive.
    play.Do("wait 34");
    EXPECT_EQ(wave().enemies.size(), 1);
    play.Do("wait 1.5");
    EXPECT_EQ(wave().enemies.size(), 2);

    const float before = secondsLeft();
    // Killing a step's last enemy brings the next step without its delay, so the wave's 5 + 10 +
    // 15 + 30 = 60 seconds are earned while the clock loses very little.
    while (wave().waveNum == 1) {
        Sortie::Kill(*wave().enemies.front().actor);
        play.Do("wait 0.05");
    }
    EXPECT_NEAR(secondsLeft() - before, 60, 1);
    const auto& bonus = Stage::ins->bonusRewards;
    ASSERT_EQ(bonus.size(), 2);
    EXPECT_EQ(bonus[0].q(), 800);
    EXPECT_EQ(bonus[1].q(), 1);
    EXPECT_TRUE(play.Shows("800"));
}

TEST_F(TimeAttackRun, AWaveGoesOnWithoutAnEnemyThatHasNoPlane) {
    Balance::ins->playerFlightIds = {"tern_a"};
    play.Do("wait 5.5");
    ASSERT_EQ(wave().enemies.size(), 1);
    // Wave 1 plans four enemies. Three get no plane and report an error each, so this kill has to
    // be enough to start wave 2.
    Sortie::Kill(*wave().enemies.front().actor);
    play.Do("wait 0.2");
    EXPECT_EQ(wave().waveNum, 2);
    EXPECT_EQ(play.TakeErrors(), 3);
}

TEST_F(TimeAttackRun, TheTimersKeepToTheirBudgetsAndStartAUsedPlaneAnew) {
    Balance::ins->playerFlightIds = {"pipit_a", "tern_a", "condor_a"};
    wave().steps = {{.delay = 1000}};
    wave().enemies.emplace_back();  // Holds the waves up.
    flow().SpawnEnemyList = {Balance::ins->playerFlights().front()};
    flow().BossList.resize(2);
    flow().MaxStageIndex = 2;
    flow().MaxEnemyNum = flow().MaxBossNum = 3;
    flow().EnemySpawnTargetTime = flow().BossSpawnTargetTime = 2;
    flow().BossLastSpawnTime = flow().SpawnTimer;
    play.Do("wait 0.1");
    EXPECT_EQ(flow().EnemyNum, 2);
    // With 2 seconds between spawns, 10 seconds leave time for more than 3 of a kind, so it is the
    // limits that stop them.
    play.Do("wait 10");
    using Names = std::vector<std::string>;
    EXPECT_EQ(NamesOfPlanes("R"), (Names{"beetle_a_R_1_B", "beetle_a_R_1_B", "mantis_a_R_1_B", "pipit_a_R_1",
                                         "pipit_a_R_1", "pipit_a_R_1"}));

    for (Flight* plane : World::Get().FindAll<Flight>()) {
        if (!plane->isLocal) Sortie::Kill(*plane);
    }
    play.Do("wait 4");
    EXPECT_TRUE(Stage::ins->bonusRewards.empty());
    // The ally has the id of enemies just killed, so a plane used again must come back alive and
    // on the other side.
    User::ins->sl.crewIds = {"pipit_a"};
    flow().AllySpawnTime = 0;
    play.Do("wait 1");
    EXPECT_EQ(NamesOfPlanes("A"), Names{"pipit_a_A_1"});
    EXPECT_EQ(NamesOfPlanes("R"), Names{});
}

TEST_F(TimeAttackRun, EachPickUpGivesWhatItsBannerSays) {
    const auto collect = [this](const char* name) {
        const Ref<Object> item = World::Get().Find("firstDrop")->Find(name);
        item->SetPosition(player().tr().position());
        play.Do("wait 0.1");
        // The reference turns empty once the item is gone, which is the sign that it was picked
        // up.
        return !item;
    };
    const float before = secondsLeft();
    EXPECT_TRUE(collect("time") && play.Shows("10s"));
    EXPECT_NEAR(secondsLeft() - before, 10, 1);
    EXPECT_TRUE(collect("score") && play.Shows("50Points"));
    EXPECT_EQ(Stage::ins->exploitCurr, 50);
    player().hpS->c = 10;
    EXPECT_TRUE(collect("repair") && play.Shows("150+"));
    EXPECT_EQ(player().hpS->c, 161);
    EXPECT_EQ(Stage::ins->ItemGetNum, 3);

    flow().Item(*Stage::ins, player().tr().position());
    play.Do("wait 2.5");
    EXPECT_EQ(Stage::ins->ItemGetNum, 4);
    EXPECT_FALSE(play.Shows("10s"));
}

}  // namespace
}  // namespace vantoria
