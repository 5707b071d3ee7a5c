/*
 * Runs boss abilities and dropped mines in a simulated arena, moving game time on by seconds and
 * then reading the stats, holds and damage that are left. The fixture's helpers set the scene: a
 * boss whose AI is stopped, a player pinned at the arena's centre and a pooled item bound to a
 * carrier. With both planes kinematic the distances stay as placed, so the times in a test
 * describe the skill and not the flying.
 */
#include "combat/skills/skills.h"

#include "combat/arena_test.h"
#include "combat/flight/flight_ai.h"
#include "combat/skills/deploy_item.h"
#include "combat/skills/skill_emp.h"
#include "combat/skills/skill_heal.h"
#include "combat/skills/stat_holds.h"
#include "combat/units/turret.h"
#include "engine/assets/templates.h"
#include "engine/physics/rigidbody.h"
#include "foundation/pool_manager.h"

namespace vantoria {
namespace {

class Skills : public ArenaTest {
protected:
    // It hangs where it is put, and does nothing but use its skills.
    Flight& Ace(const std::string& name, Vec3 offset = {0, 0, 200}) {
        Flight& ace = *Templates::Get().Load("Bosses/" + name).Instantiate({Arena::kCenter + offset, {}}).Get<Flight>();
        ace.StartAs({"R", 1, true});
        ace.object().Get<FlightAI>()->Stop();
        ace.rg->SetKinematic(true);
        return ace;
    }
    Flight& ParkedPlayer() {
        Flight& player = Player({{"gun_1", 0}});
        // The plane gets 0.05 s of play before it is pinned and may drift in it, so it is put back
        // on the centre that the bosses' offsets are measured from.
        game.RunSeconds(0.05F);
        player.rg->SetKinematic(true);
        player.object().SetPosition(Arena::kCenter);
        return player;
    }
    DeployItem& Drop(const char* path, Vehicle& carrier, Vec3 position) {
        auto& item = *PoolManager::ins->GetObjectFromPool(Templates::Get().Load(path), position, {}).Get<DeployItem>();
        // Init runs at each drop because the pool may hand back an item that has already gone off.
        item.Init(carrier);
        return item;
    }
};

TEST_F(Skills, AShockEndsThoughItsSourceDiesAndOtherHoldsOverlapIt) {
    Flight& player = ParkedPlayer();
    const float speed = player.spD->c, maneuver = player.moV->c;
    Flight& first = Ace("004_TEMPEST");
    game.RunSeconds(1);
    Flight& second = Ace("004_TEMPEST", {0, 0, -200});
    ASSERT_TRUE(game.RunUntil([&] { return player.spD->c == 0; }, 12));
    EXPECT_LT(player.boostGauge().c, 1);
    EXPECT_TRUE(WeaponOn(player, HudButton::Weapon0).isReloading);

    first.object().Destroy();
    StatHolds::On(player.object()).Hold(player.spD, 3, 3.4F);  // As the flap break does.
    // Counted from the start of the 3.4 s hold: at 2.5 s a shock still keeps the speed at 0, at
    // 3.2 s just the hold is left and shows its 3, and at 4.2 s everything has run out and the old
    // speed is back.
    game.RunSeconds(1.5F);
    second.object().SetActive(false);
    game.RunSeconds(1);
    EXPECT_EQ(player.spD->c, 0);
    game.RunSeconds(0.7F);
    EXPECT_EQ(player.spD->c, 3);
    game.RunSeconds(1);
    EXPECT_EQ(player.spD->c, speed);
    EXPECT_EQ(player.moV->c, maneuver);
    EXPECT_FALSE(player.object().Find("shock")->activeSelf());
}

TEST_F(Skills, APulseMissesARollingPlaneAndComesAgain) {
    Flight& player = ParkedPlayer();
    Ace("004_TEMPEST");
    // The flag is set by hand, so the plane counts as rolling for the whole 12 s.
    player.isOnSkill = true;
    EXPECT_FALSE(game.RunUntil([&] { return player.spD->c == 0; }, 12));
    player.isOnSkill = false;
    EXPECT_TRUE(game.RunUntil([&] { return player.spD->c == 0; }, 20));
}

TEST_F(Skills, ARollBegunOnTheLastWarningAvoidsThePulse) {
    for (const float reactionSeconds : {0.1F, 0.8F}) {
        Flight& player = ParkedPlayer();
        Flight& ace = Ace("004_TEMPEST");
        const Object& warning = *ace.object().Find("emp/lastSecond");
        for (int pulse = 0; pulse < 2; ++pulse) {
            ASSERT_TRUE(game.RunUntil([&] { return warning.isActive(); }, 30));
            game.RunSeconds(reactionSeconds);
            // A full gauge makes sure that a lack of boost does not decide the roll, the second
            // time round as well.
            player.boostGauge().SetC(player.boostGauge().m);
            player.Evade();
            EXPECT_FALSE(game.RunUntil([&] { return player.spD->c == 0; }, 3)) << reactionSeconds;
        }
        ace.object().Destroy();
        player.object().Destroy();
        game.RunSeconds(0.1F);
    }
}

TEST_F(Skills, PodsHealAndSlowTheirPlaneUntilTheyAreShotDown) {
    Flight& ace = Ace("003_MEDIC");
    SkillHeal& skill = *ace.object().GetInChildren<SkillHeal>();
    const float speed = ace.spD->c;
    game.RunSeconds(1);
    // Low health leaves room for the heals. Three pods add one heal each within 1.5 s, which gives
    // 100 + 3 heals; with one pod shot, the next second adds two more, which makes 5.
    ace.hpS->c = 100;
    game.RunSeconds(1.5F);
    EXPECT_FLOAT_EQ(ace.hpS->c, 100 + 3 * skill.healDamage);
    EXPECT_LT(ace.spD->c, speed);

    const auto pods = skill.object().GetAllInChildren<Destroyable>();
    Hurt(*pods[0], 1000);
    game.RunSeconds(1);
    EXPECT_FLOAT_EQ(ace.hpS->c, 100 + 5 * skill.healDamage);
    Hurt(*pods[1], 1000);
    Hurt(*pods[2], 1000);
    game.RunSeconds(1);
    EXPECT_EQ(ace.spD->c, speed);

    ASSERT_TRUE(game.RunUntil([&] { return skill.isActive; }, 15));
    game.RunSeconds(0.1F);
    Hurt(ace, 1e6F);
    game.RunSeconds(0.1F);
    EXPECT_TRUE(arena.marked.empty()) << "the second group goes with its plane";
}

TEST_F(Skills, RollingFireTakesEveryLevelThatOneBigHitEarns) {
    Flight& ace = Ace("005_INFERNO");
    game.RunSeconds(1);
    EXPECT_TRUE(ace.object().GetAllInChildren<Turret>().empty());
    // The health falls to 1 in a single step, so the levels in between must be caught up with and
    // not skipped.
    ace.hpS->c = 1;
    game.RunSeconds(1);
    EXPECT_EQ(ace.object().GetAllInChildren<Turret>().size(), 4U);
}

TEST_F(Skills, AShieldStopsShotsOnlyWhileItIsUp) {
    Flight& player = ParkedPlayer();
    Flight& ace = Ace("008_AEGIS", {0, 0, 80});
    const auto burst = [&] {
        player.UseWeapon0(true);
        game.RunSeconds(1);
        player.UseWeapon0(false);
        // Shots already in the air need this time to cover the 80 units before the damage is read.
        game.RunSeconds(0.5F);
    };
    ASSERT_TRUE(game.RunUntil([&] { return ace.object().GetInChildren<EnergyShield>(); }, 10));
    burst();
    EXPECT_EQ(DamageTaken(ace), 0);
    ASSERT_TRUE(game.RunUntil([&] { return !ace.object().GetInChildren<EnergyShield>(); }, 10));
    burst();
    EXPECT_GT(DamageTaken(ace), 0);
}

TEST_F(Skills, AMineSeeksItsVictimOrGoesOffAtTheEndOfItsLifeAndIsUsedAgain) {
    Flight& carrier = Ace("001_VIPER", {0, 0, 3000});
    DeployItem& lonely = Drop("Combat/Deployables/SeekerMine", carrier, Arena::kCenter);
    game.RunSeconds(lonely.life);
    EXPECT_TRUE(lonely.object().isActive());
    game.RunSeconds(1.5F);
    EXPECT_FALSE(lonely.object().isActive());
    EXPECT_EQ(arena.marked.size(), 1U);

    Destroyable& victim = Target("A", {0, 0, 200});
    DeployItem& again = Drop("Combat/Deployables/SeekerMine", carrier, Arena::kCenter);
    // The pool hands out the same object again, so both names now mean one mine, which must be
    // alive once more.
    EXPECT_EQ(&again, &lonely);
    EXPECT_TRUE(again.IsAlive());
    game.RunSeconds(9);
    EXPECT_GT(DamageTaken(victim), 20);
}

}  // namespace
}  // namespace vantoria
