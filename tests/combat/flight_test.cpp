/*
 * Flies the player's plane and checks its handling, camera, boost gauge, damage, repair kits and
 * fitted parts. Most tests launch it without parts, steer it through the same calls the controls
 * use, let game time pass and read the plane's state. Refusals show up as entries in
 * arena.warnings, in the order in which they happened. Where a result hangs on tuning data, the
 * test sets the stat or reads the amount from the template.
 */
#include "combat/arena_test.h"
#include "combat/vehicles/vehicle_part.h"
#include "engine/assets/templates.h"
#include "engine/physics/rigidbody.h"
#include "measure/allocations.h"

namespace vantoria {
namespace {

using Flying = ArenaTest;

TEST_F(Flying, CruisesBoostsBrakesAndTurnsAtTheRatesItsStatsGive) {
    Flight& plane = Player({});
    // Set by hand, so that the expected speeds do not depend on the plane's data.
    plane.AcL->c = 20;
    plane.spD->c = 30;
    plane.moV->c = 55;
    const auto speedAfter = [&](float seconds) {
        game.RunSeconds(seconds);
        // The speed along the plane's own nose.
        return plane.relVel.z;
    };
    // The three speeds belong together: boosting gives three times the cruising speed of 48, which
    // is 144, and braking half of it, 24.
    EXPECT_NEAR(speedAfter(2), 48, 0.1);
    EXPECT_NEAR(plane.rg->velocity().y, -0.31, 0.02);
    plane.Boost(true);
    EXPECT_NEAR(speedAfter(1), 144, 0.2);
    plane.Boost(false);
    plane.Break(true);
    EXPECT_NEAR(speedAfter(4), 24, 0.1);

    arena.stick = {1, 0};
    game.RunSeconds(1);
    EXPECT_NEAR(degrees(plane.rg->angularVelocity().y), 37.8, 0.2);

    // An input step must not allocate memory, since it runs over and over in flight.
    const int64_t before = AllocationCount();
    plane.OnInputUpdate({1, 1}, Time::stepLength());
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(Flying, TheCameraRidesBehindAndAboveUntilItIsLentOutOrThePlaneIsDown) {
    Flight& plane = Player({});
    const Object& camera = *arena.camera();
    game.RunSeconds(3);
    // The seat is 8 above and 20 behind in the plane's own axes. The camera may lag it by up to 3.
    const Vec3 seat = plane.object().position() + plane.object().rotation() * Vec3{0, 8, -20};
    EXPECT_LT(distance(camera.position(), seat), 3);
    EXPECT_GT(dot(camera.forward(), plane.object().forward()), 0.99);

    for (const bool isLent : {true, false}) {
        // The second round gives the camera back before the plane is shot down, so only the loss
        // of the plane can be what holds it still.
        plane.useCam = !isLent;
        if (!isLent) Hurt(plane, 1e6F);
        const Vec3 left = camera.position();
        game.RunSeconds(0.5F);
        EXPECT_EQ(camera.position(), left) << (isLent ? "lent out" : "down");
    }
}

TEST_F(Flying, AGaugeRunDryStaysEmptyForThreeSecondsAndRefusesARoll) {
    Flight& plane = Player({});
    plane.Boost(true);
    // Boosting drains 3 a second, so a full gauge lasts a third of its size, and boost then goes
    // off by itself.
    ASSERT_TRUE(game.RunUntil([&] { return !plane.isBoostOn; }, plane.boostGauge().m / 3 + 0.1F));
    game.RunSeconds(2.9F);
    // Still inside the three seconds, where nothing flows back and a roll gets a warning instead.
    EXPECT_EQ(plane.boostGauge().c, 0);
    plane.Evade();
    EXPECT_EQ(arena.warnings, std::vector<std::string>{"NotEnoughBoosters"});

    // 5.1 seconds after running dry the gauge has had about 2.1 to fill. That is enough for a
    // roll, which uses up nearly all of it.
    game.RunSeconds(2.2F);
    plane.Evade();
    EXPECT_TRUE(plane.isOnSkill);
    EXPECT_LT(plane.boostGauge().c, 0.2);
}

TEST_F(Flying, AHitTakesTheControlsAwayForAWhileAndACrashHurts) {
    Flight& plane = Player({});
    // A hit from the plane's own side does nothing. Hurt names no side, so its damage counts.
    plane.OnHit({.dmg = 50, .side = "A"});
    EXPECT_EQ(DamageTaken(plane), 0);

    Hurt(plane, 10);
    game.RunSeconds(1);
    EXPECT_NEAR(plane.controllabilty, 0.75, 0.03);
    game.RunSeconds(0.5F);
    EXPECT_EQ(plane.controllabilty, 1);

    // 60 above the sea with the nose 80 degrees down. The hit before took only 10, so more than 50
    // must come from the crash.
    plane.object().SetPose({{0, 60, 0}, Euler(80, 0, 0)});
    EXPECT_TRUE(game.RunUntil([&] { return DamageTaken(plane) > 50; }, 3));
}

TEST_F(Flying, ARepairKitIsOnlySpentWhenItHelps) {
    Flight& plane = Player({});
    // Two kits to begin with. The first try, at full health, spends none, the second heals and
    // leaves one, and the third comes too soon after it.
    const auto kit = std::make_shared<Rewardable::S>("hpA", 2, 1);
    plane.OnUseRewardable(kit);
    Hurt(plane, 100);
    plane.OnUseRewardable(kit);
    EXPECT_EQ(DamageTaken(plane), 0);
    Hurt(plane, 100);
    plane.OnUseRewardable(kit);
    // A quantity of 0, so this is refused because there is none to use.
    plane.OnUseRewardable(std::make_shared<Rewardable::S>("hpB", 0, 1));
    EXPECT_EQ(arena.warnings, (std::vector<std::string>{"AlreadyHpMaxMsg", "CooldownMsg", "NotHaveItemMsg"}));

    game.RunSeconds(13);
    Hurt(plane, 1e6F);
    // A plane that is down is not brought back, and the kit stays at 1.
    plane.OnUseRewardable(kit);
    EXPECT_EQ(kit->q, 1);
    EXPECT_FALSE(plane.IsAlive());
}

// What a stat changer of the data adds at level 1: an amount, or with "Multi" a share of the base value.
float AmountOf(const std::string& part) {
    const auto* changer = Templates::Get().Load("Parts/Utilities/" + part).Get<VehiclePartStatChanger>();
    // Reads only the first entry, so it suits parts whose first stat is the one being tested.
    return changer->statSs.front()->i;
}

TEST_F(Flying, StatChangersWorkWhereverTheyStandInTheListAndDoNotPileUp) {
    Flight& plane =
        Player({{"rounds_1", 5}, {"armour_1", 6}, {"gun_1", 0}, {"unknown", 1}, {"missile_1", 7}}, "swift_a");
    for (int round = 0; round < 2; ++round) {
        const Stat::S& power = WeaponOn(plane, HudButton::Weapon0).stat(Stat::Type::Power);
        EXPECT_FLOAT_EQ(power.c, power.i * (1 + AmountOf("rounds_1")));
        EXPECT_FLOAT_EQ(plane.hpS->c, plane.hpS->i + AmountOf("armour_1"));
        // Fits the parts again. If their amounts were added on top of the last ones, the second
        // round would find higher values.
        plane.UpdatePart();
    }
}

TEST_F(Flying, APlaneOnShowStandsStillAndRunsTheSavedRecord) {
    // Set before the plane is made. On show it keeps its template's name, without the side and
    // level that a plane in battle needs.
    Flight::lobby = arena;
    Flight& plane = *Templates::Get().Load("Rewardables/Vehicles/pipit_a").Instantiate().Get<Flight>();
    const std::shared_ptr<Vehicle::S> saved = User::ins->s.vehicleSs.front();
    plane.Init(saved, Actor::Mode::Show);
    game.RunSeconds(1);
    EXPECT_EQ(plane.object().position(), Vec3{});
    EXPECT_EQ(plane.object().name, "pipit_a");
    EXPECT_TRUE(plane.landingGears->isActive());
    // Compares pointers: the fitted part works on the saved record itself and not on a copy of it.
    EXPECT_EQ(plane.slots.front().part->s, saved->partSs.front());
}

}  // namespace
}  // namespace vantoria
