/*
 * Plays the time attack mode through text commands and checks the live game objects between them.
 * One test follows a single run from the lobby to the rewards in the save, the other lets eight
 * seeded runs end by themselves and bounds their length. Values that change during a run are read
 * through small lambdas, while score and bonuses are copied out before the return to the lobby.
 */
#include "battle/time_attack/time_attack_run.h"
#include "data/balance.h"
#include "data/user.h"
#include "support/lobby_visit.h"

namespace vantoria {
namespace {

// Flies in slices of two, so 200 allows 100 slices, and the condition is looked at only between
// them. A failed ASSERT leaves just this function, which is why the callers wrap it in
// ASSERT_NO_FATAL_FAILURE.
void FlyUntil(Playthrough& play, float seconds, const std::function<bool()>& isDone) {
    for (; seconds > 0 && !isDone() && !GM::ins->hasEnded(); seconds -= 2) play.Do("fly 2");
    ASSERT_TRUE(isDone()) << (GM::ins->hasEnded() ? "the run ended first" : "it took too long");
}

void OwnAStrongPlaneAndACrew() {
    User& user = *User::ins;
    const auto recordOf = [](const char* id) {
        // A duplicate, so that the player's record is not the very one the asset holds.
        return Rewardable::Q(id, 1).r()->object().Get<Flight>()->s->Duplicate();
    };
    user.s.vehicleSs = {recordOf("phoenix_a")};
    for (const char* id : {"tern_a", "condor_a"}) user.ChangeVehicle(*recordOf(id));
    user.ChangeRewardable(Rewardable::Q(Balance::ID_CREWSLOT, 1));
    for (const auto& part : user.s.vehicleSs.front()->partSs) part->l = 30;
    user.sl.crewIds = {"tern_a", "condor_a"};
    user.SaveLocal();
}

TEST(TimeAttack, FromTheLobbyPastTheWhaleToTheRewardsInTheSave) {
    LobbyVisit play("--seed 1");
    OwnAStrongPlaneAndACrew();
    // The visit began before the planes were handed out, so the lobby is entered once more.
    play.Reenter();
    const auto owned = [](std::string_view id) { return User::ins->GetRewardableSq(id); };
    const int goldBefore = owned(Balance::ID_GOLD), rubiesBefore = owned(Balance::ID_RUBY);
    play.Do("tap btn_timeAttack; wait 0.5; tap btn_play; until scene 3_game 5; wait 7");
    EXPECT_TRUE(play.Shows("Tern") && play.Shows("Condor"));
    // The test is of the mode, not of the pilot's luck.
    Stat::S& hp = *GM::ins->lVehicle->hpS;
    hp.m = hp.c = 1e6F;
    // Looked up at each call, so it gives the health of that moment.
    const auto whaleHp = [] { return Behemoth::ins->object().Get<Actor>()->hpS->c; };
    const auto lostTurrets = [] {
        return std::ranges::count_if(Behemoth::ins->Turrets, [](auto& turret) { return !turret->activeSelf(); });
    };
    const TimeAttackFlowManager& flow = *TimeAttackFlowManager::ins;

    // The wingman goes by its spawn name: id, side A and level 1.
    Sortie::Kill(*World::Get().Find("tern_a_A_1")->Get<Actor>());
    play.Do("until button btn_respawn 5; tap btn_respawn; wait 0.5");
    EXPECT_EQ(Time::timeScale(), 0);
    play.Do("tap btn_yes; wait 4; tap btn_ad_close; wait 0.5");
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(World::Get().Find("tern_a_A_1")->Get<Destroyable>()->IsAlive());
    EXPECT_FALSE(play.Try("tap btn_respawn"));

    ASSERT_NO_FATAL_FAILURE(FlyUntil(play, 200, [&] { return flow.TAMRunAway; }));
    // Taken as the whale leaves. After its return both numbers must be the same, so it neither
    // heals nor grows turrets back.
    const float hpAtFlight = whaleHp();
    const auto lostAtFlight = lostTurrets();
    EXPECT_LT(hpAtFlight, Behemoth::kHitPoints);
    EXPECT_GT(lostAtFlight, 0);
    ASSERT_NO_FATAL_FAILURE(FlyUntil(play, 300, [&] { return !flow.TAMRunAway; }));
    play.Do("wait 3.2");
    EXPECT_EQ(whaleHp(), hpAtFlight);
    EXPECT_EQ(lostTurrets(), lostAtFlight);
    ASSERT_NO_FATAL_FAILURE(FlyUntil(play, 900, [] { return GM::ins->killedWhale; }));
    EXPECT_GT(World::Get().FindFirst<TimeAttack>()->wave->waveNum, 4);

    // Puts the clock of the current step at zero, so the result screen comes without flying the
    // rest.
    Stage::ins->step()->timer = 0;
    play.Do("fly 10; until button UiResult.CancelAd 10");
    const float score = Stage::ins->exploitCurr;
    const auto bonus = [](std::string_view id) {
        const auto& rewards = Stage::ins->bonusRewards;
        const auto found = std::ranges::find(rewards, id, &Rewardable::Q::id);
        // An id without a bonus counts as 0, and the save must then hold just the old amount.
        return found == rewards.end() ? 0 : found->q();
    };
    const int gold = bonus(Balance::ID_GOLD), rubies = bonus(Balance::ID_RUBY);
    play.Do("tap UiResult.CancelAd; wait 0.5; tap GM.ToLobby; until scene 2_lobby 5");
    play.ComeBack();
    EXPECT_GT(score, 5000);
    EXPECT_GT(rubies, 0);
    EXPECT_EQ(User::ins->GetRecordSv(Record::Type::TimeAttakHighScore), score);
    EXPECT_EQ(owned(Balance::ID_GOLD), goldBefore + gold);
    EXPECT_EQ(owned(Balance::ID_RUBY), rubiesBefore + rubies);
}

// Every run, not just a typical one: at seed 6 the first wave used to shoot the first plane down in half a minute.
TEST(TimeAttack, ARunWithTheFirstPlaneEndsByItselfInTwoToFiveMinutes) {
    for (int seed = 1; seed <= 8; ++seed) {
        Playthrough play(fmt::format("--stage 150 --seed {}", seed));
        // 600 is twice the upper bound, so a run that will not end shows as a null result.
        const Json battle = play.Do("fly 600; state")["battle"];
        EXPECT_FALSE(battle["result"].IsNull()) << seed;
        EXPECT_GT(Stage::ins->playTime(), 120) << seed;
        EXPECT_LT(Stage::ins->playTime(), 300) << seed;
    }
}

}  // namespace
}  // namespace vantoria
