/*
 * Fires hangar weapons from a player's plane through its two weapon buttons and checks hits,
 * reloads, stock and warnings. Some tests set accuracy or lock-on directly on the arena, so the
 * outcome hangs on the weapon's own rules and not on aiming. The warnings are compared as whole
 * lists, so an extra one fails a test as surely as a missing one.
 */
#include "combat/arena_test.h"
#include "combat/shots/shot_missile.h"
#include "engine/scene/world.h"

namespace vantoria {
namespace {

using Weapon = ArenaTest;

TEST_F(Weapon, EveryHangarWeaponHitsAPlaneThatCrossesItsSights) {
    const std::pair<const char*, int> weapons[] = {{"gun_1", 0},     {"gatling_1", 0}, {"missile_1", 1}, {"swarm_1", 1},
                                                   {"rockets_1", 1}, {"shotgun_1", 3}, {"railgun_1", 3}};
    arena.accuracy = 1;
    for (const auto& weapon : weapons) {
        Flight& plane = Player({weapon});
        Flight& prey = arena.Launch("beetle_a", {"R"}, {Arena::kCenter + Vec3{0, 0, 280}, Euler(0, 60, 0)});
        game.RunSeconds(0.5F);
        plane.enemy = prey;
        plane.UseWeapon0(true);
        // Both buttons are pressed because the weapon under test may sit on either.
        plane.UseWeapon1(true);
        EXPECT_TRUE(game.RunUntil([&] { return DamageTaken(prey) > 0; }, 6)) << weapon.first;
        plane.object().Destroy();
        prey.object().Destroy();
        // Late shots get 8 s to die out, or one could hit the next prey.
        game.RunSeconds(8);
    }
}

TEST_F(Weapon, AMagazineWithLessThanAShotLeftReloadsAndNeedsANewPress) {
    Flight& plane = Player({{"gun_1", 0}});
    VehiclePartWeapon& gun = WeaponOn(plane, HudButton::Weapon0);
    gun.shotsInMag = 2.5F;
    plane.UseWeapon0(true);
    game.RunSeconds(0.3F);
    ASSERT_TRUE(gun.isReloading);
    plane.UseWeapon0(true);
    EXPECT_EQ(arena.warnings, std::vector<std::string>{"Reloading"});

    game.RunSeconds(2);
    // The button has not been released, yet the magazine is full: the end of a reload must not
    // start the fire again.
    EXPECT_EQ(gun.shotsInMag, gun.stat(Stat::Type::MagSize).c);
}

TEST_F(Weapon, ALauncherNeedsALockAndStockAndWorksAgainAfterARefill) {
    Flight& plane = Player({{"swarm_1", 1}});
    VehiclePartWeapon& launcher = WeaponOn(plane, HudButton::Weapon1);
    launcher.statSd.at(Stat::Type::ShotTotal)->c = 1;
    // 0.99 is no lock, so the first press is refused; the second launches six missiles from a
    // stock of 1, and the third finds none. After the refill one press fires and the next meets
    // the reload.
    arena.lockOn = 0.99F;
    plane.UseWeapon1(true);
    arena.lockOn = 1;
    plane.UseWeapon1(true);
    game.RunSeconds(1);
    EXPECT_EQ(World::Get().FindAll<ShotMissile>().size(), 6U);
    plane.UseWeapon1(true);

    launcher.RefillAmmo();
    plane.UseWeapon1(true);
    plane.UseWeapon1(true);
    EXPECT_EQ(arena.warnings, (std::vector<std::string>{"NoLockedOn", "AmmoExhausted", "Reloading"}));
}

TEST_F(Weapon, SelectingAnotherReleasesTheOneThatWasHeld) {
    Flight& plane = Player({{"gatling_1", 1}, {"gun_1", 0}});
    const VehiclePartWeapon& held = WeaponOn(plane, HudButton::Weapon0);
    plane.UseWeapon0(true);
    plane.SelectPart(plane.s->partSs.front());
    EXPECT_FALSE(held.isOnUse);
    EXPECT_EQ(WeaponOn(plane, HudButton::Weapon0).object().name, "gatling_1");
}

TEST_F(Weapon, AGunFiresOnAndReloadsWhenItsTargetAndItsButtonAreGone) {
    Flight& plane = Player({{"gun_1", 0}});
    const VehiclePartWeapon& gun = WeaponOn(plane, HudButton::Weapon0);
    Destroyable& target = Target("R", {0, 0, 300});
    arena.accuracy = 1;
    plane.enemy = target;
    plane.UseWeapon0(true);
    target.object().Destroy();
    // With the buttons gone nothing can send a release from them, so the gun must run its magazine
    // dry by itself.
    plane.btns.clear();
    EXPECT_TRUE(game.RunUntil([&] { return gun.isReloading; }, 60));
    EXPECT_TRUE(game.RunUntil([&] { return !gun.isReloading; }, 10));
}

}  // namespace
}  // namespace vantoria
