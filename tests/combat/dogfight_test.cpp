/*
 * Lets computer pilots fly in the arena and checks fights, orders from outside and, above all,
 * planes that are used again. A plane that is shot down goes back to a pool after a few seconds
 * and may return with another side, level or rank, so several tests dirty a plane, kill it and
 * look for leftovers in its next life. The arena keeps up the crowd asked for through squadSize
 * and hostileCount and lists the living planes in marked.
 */
#include "combat/arena_test.h"
#include "combat/flight/flight_ai.h"
#include "engine/assets/templates.h"
#include "engine/nav/nav_graph.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "foundation/layer.h"

namespace vantoria {
namespace {

using Dogfight = ArenaTest;

TEST_F(Dogfight, TwoSquadsFightUntilOneIsGone) {
    arena.squadSize = 4;
    game.RunFrames(1);
    // One frame has launched both squads. With the size at 0 the fallen are not replaced, or
    // neither count could ever reach zero.
    arena.squadSize = 0;
    EXPECT_TRUE(game.RunUntil([&] { return arena.CountOf("A") == 0 || arena.CountOf("R") == 0; }, 3600));
}

// The timed dogfights divide by the planes asked for, so each that falls is replaced, of either side or of none.
TEST_F(Dogfight, EveryPlaneThatFallsIsReplacedSoTheCrowdKeepsItsSize) {
    arena.squadSize = 2;
    arena.hostileCount = 1;
    const auto strengths = [&] {
        return std::vector{arena.CountOf(kPlayerSide), arena.CountOf(kEnemySide), arena.CountOf(kHostileSide)};
    };
    game.RunFrames(1);
    ASSERT_EQ(strengths(), (std::vector{2, 2, 1}));
    // Walks over a copy, because a death takes the plane out of arena.marked.
    for (const Ref<Actor>& actor : std::vector(arena.marked)) Hurt(dynamic_cast<Flight&>(*actor), 1e6F);
    game.RunFrames(1);
    // Two squads of two and one hostile make five planes, each shot down once.
    EXPECT_EQ(arena.deaths, 5);
    EXPECT_EQ(strengths(), (std::vector{2, 2, 1}));
}

TEST_F(Dogfight, APlaneWearsTheColoursOfTheSideItFliesForNow) {
    // kite_a belongs to side R and tern_a to A. Each wears the plain paint at home and a turned
    // one when it flies for the other side.
    const struct {
        const char *plane, *side, *paint;
    } cases[] = {{"kite_a", "A", "plane_turned_friendly"},
                 {"kite_a", "R", "plane"},
                 {"tern_a", "R", "plane_turned_hostile"},
                 {"tern_a", "A", "plane"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.plane, c.side));
        Flight& plane = arena.Launch(c.plane, {c.side}, {Arena::kCenter});
        EXPECT_EQ(plane.meshRoot->Find("body")->Get<MeshRenderer>()->sharedMaterial(), Material::Load(c.paint));
        const Vec4 trail = plane.trails[0]->ink.edge;
        // Blue outweighs red in the trail for the player's side only, whichever plane it is.
        EXPECT_EQ(trail.b > trail.r, c.side == kPlayerSide);

        // The next case takes the same plane from the pool.
        Hurt(plane, kTargetHp);
        game.RunSeconds(4);
    }
}

TEST_F(Dogfight, PlanesStillFlyFireAndKeepTheirSideAfterHundredsOfReuses) {
    arena.squadSize = 20;
    const auto hasSeenEnough = [&] {
        // Any hit is the last, or this would take half an hour of game time.
        for (const Ref<Actor>& actor : arena.marked) actor->hpS->c = 1;
        return arena.deaths >= 200;
    };
    ASSERT_TRUE(game.RunUntil(hasSeenEnough, 600)) << arena.deaths;
    // Back to full health, so that the survivors are not lost to the next stray hit while they are
    // looked at.
    for (const Ref<Actor>& actor : arena.marked) actor->hpS->c = actor->hpS->m;
    // With two squads of 20 and 200 deaths there would be well over 200 planes if each launch made
    // a new one. Those waiting in the pool are inactive and have to be counted too.
    EXPECT_LT(World::Get().FindAll<Flight>(Inactive::Included).size(), 100U) << "planes are not being reused";

    // No more replacements, so the second that follows gives every plane looked at some time in
    // the air.
    arena.squadSize = 0;
    game.RunSeconds(1);
    for (const Ref<Actor>& actor : std::vector(arena.marked)) {
        auto& plane = dynamic_cast<Flight&>(*actor);
        SCOPED_TRACE(plane.object().name);
        // The name is the yardstick: side and rank are read from it and compared with the state
        // the plane really has.
        const SpawnName spawn = SpawnName::OfPlane(plane.object().name).value();
        EXPECT_EQ(plane.object().tag, spawn.side);
        EXPECT_FLOAT_EQ(plane.object().scale().x, spawn.isBoss ? 1.5F : 1);
        EXPECT_TRUE(plane.object().Get<FlightAI>()->enabled());
        EXPECT_GT(length(plane.rg->velocity()), 5);
        // A target kept from an earlier life could now be on the plane's own side.
        EXPECT_TRUE(!plane.enemy || plane.enemy->object().tag != spawn.side);
        for (const Vehicle::Slot& slot : plane.slots) {
            EXPECT_EQ(slot.part->v, &plane);
            EXPECT_EQ(slot.part->object().tag, spawn.side);
        }
    }

    // No gun is stuck: each fires when its pilot is out of the way and a reload has had its time.
    for (FlightAI* pilot : World::Get().FindAll<FlightAI>()) {
        pilot->Stop();
        // The trigger is let go as well, or a gun could go on firing after its pilot has stopped.
        pilot->object().Get<Flight>()->UseWeapon0(false);
    }
    game.RunSeconds(3);
    for (const Ref<Actor>& actor : arena.marked) {
        auto& plane = dynamic_cast<Flight&>(*actor);
        const VehiclePartWeapon& gun = WeaponOn(plane, HudButton::Weapon0);
        const float before = gun.shotsInMag;
        plane.UseWeapon0(true);
        // One pull must take exactly one round, at once and without a frame in between.
        EXPECT_EQ(gun.shotsInMag, before - 1) << plane.object().name;
    }
}

// The boss dies with a roll under way, the trigger held and its second weapon jammed, which leaves
// as much state behind as possible.
TEST_F(Dogfight, ABossKilledInMidRollComesBackCleanInTheFrameOfItsReturn) {
    Flight& boss = arena.Launch("kite_a", {"R", 7, true}, {Arena::kCenter});
    EXPECT_EQ(boss.object().name, "kite_a_R_7_B");
    boss.Evade();
    boss.UseWeapon0(true);
    WeaponOn(boss, HudButton::Weapon1).HitedEmp();
    Hurt(boss, 1e6F);
    Hurt(boss, 1e6F);
    EXPECT_EQ(arena.deaths, 1);
    // An inactive object is one that has gone back to the pool.
    ASSERT_TRUE(game.RunUntil([&] { return !boss.object().isActive(); }, 4));

    Flight& plane = arena.Launch("kite_a", {"A"}, {Arena::kCenter});
    // If the pool gave out another plane, the checks below would prove nothing.
    ASSERT_EQ(&plane, &boss);
    // No frame has run since the launch, so the launch itself must have cleared all this.
    EXPECT_FALSE(plane.isBoss || plane.isOnSkill);
    EXPECT_EQ(plane.object().layer(), Layer::kActor);
    EXPECT_FALSE(WeaponOn(plane, HudButton::Weapon0).isOnUse || WeaponOn(plane, HudButton::Weapon1).isReloading);

    // A full test of the new life: the pilot has to fly, aim and hit something 650 away.
    Destroyable& target = Target("R", {0, 0, 650});
    plane.priorTarget = target;
    EXPECT_TRUE(game.RunUntil([&] { return DamageTaken(target) > 0; }, 60));
}

TEST_F(Dogfight, APilotWithoutAZoneStaysNearWhereItStarted) {
    // Without the zone the pilot has only its starting point to hold on to.
    World::Get().Find("zone")->Destroy();
    const Flight& plane = arena.Launch("kite_a", {"R"}, {Arena::kCenter});
    game.RunSeconds(90);
    EXPECT_LT(distance(plane.object().position(), Arena::kCenter), 800);
}

TEST_F(Dogfight, AWingmanKeepsItsPlaceAndAHitTurnsAPilotOnItsAttacker) {
    Flight& leader = Player({});
    Flight& wingman = arena.Launch("kite_a", {"A"}, {Arena::kCenter + Vec3{100, 0, -100}});
    leader.AddSubs(wingman);
    game.RunSeconds(30);
    EXPECT_LT(distance(wingman.object().position(), leader.object().position()), 250);

    // Behind the wingman and silent, so the hit alone can draw attention to it. Hurt would not do
    // here, as it names no shooter.
    Destroyable& attacker = Target("R", {0, 0, -500});
    DmgInfo d{.dmg = 1};
    d.SetShooter(attacker);
    wingman.OnHit(d);
    EXPECT_EQ(wingman.enemy, &attacker);
}

TEST_F(Dogfight, APlanePlacedAtASizeOfItsOwnComesBackAtItsTemplates) {
    // Made inactive, so that name, place and size are set before the plane wakes. The name must
    // already hold side and level, or the plane would be refused.
    Object& placed = Templates::Get().Load("Rewardables/Vehicles/kite_a").InstantiateInactive();
    placed.name = "kite_a_R_1";
    placed.SetPosition(Arena::kCenter);
    placed.SetLocalScale(Vec3{3});
    placed.SetActive(true);
    game.RunFrames(1);
    Hurt(*placed.Get<Flight>(), 1e6F);
    game.RunSeconds(3.2F);
    // The same object comes back from the pool, at size 1 and not at the 3 it was placed with.
    ASSERT_EQ(&arena.Launch("kite_a", {"R"}, {Arena::kCenter}).object(), &placed);
    EXPECT_EQ(placed.localScale(), Vec3{1});
}

TEST_F(Dogfight, APilotSentToAPointReportsItsArrivalOnce) {
    const Flight& plane = arena.Launch("kite_a", {"R"}, {Arena::kCenter});
    FlightAI& pilot = *plane.object().Get<FlightAI>();
    const Vec3 goal = Arena::kCenter + Vec3{400, 100, 500};
    int arrivals = 0;
    pilot.ForceMoveTo(goal, [&arrivals] { ++arrivals; });
    // Stops on the first arrival, so the distance below is measured at that moment. The goal is
    // about 648 from the start.
    ASSERT_TRUE(game.RunUntil([&] { return arrivals > 0; }, 30));
    EXPECT_LT(distance(plane.object().position(), goal), 30);
    game.RunSeconds(10);
    // Ten more seconds show that the callback is not called again.
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(pilot.state, FlightAI::State::Idle);
}

TEST_F(Dogfight, APilotWithAGraphWandersOverItAndCarriesOnWhenItIsGone) {
    Object& graph = game.Spawn(R"({"position": [0, 1500, 0], "NavGraph": {"size": 2000, "cellSize": 200}})");
    const Flight& plane = arena.Launch("kite_a", {"R"}, {graph.position()});
    plane.object().Get<FlightAI>()->astar = graph.Get<NavGraph>();
    game.RunSeconds(90);
    // The graph lies at a height of 1500, so staying near it shows that the pilot follows it.
    EXPECT_NEAR(plane.object().position().y, 1500, 250);

    // The pilot's astar is not cleared here, so it has to cope with a graph that was destroyed.
    // Coming down below 1000 shows that it has gone back to flying without one.
    graph.Destroy();
    game.RunSeconds(90);
    EXPECT_LT(plane.object().position().y, 1000);
}

TEST_F(Dogfight, APilotThatHasFlownIntoTheSeaOrAWallGetsAwayAgain) {
    // The wall is 200 thick around z 3100, so its near face is at 3000 and the planes at 2980
    // start 20 short of it.
    game.Spawn(R"({"position": [0, 400, 3100], "BoxCollider": {"size": [4000, 800, 200]}})");
    // The first three point steeply down just above the sea, the last two straight or almost
    // straight at the wall.
    const Pose crashes[] = {{{0, 20, 0}, Euler(90, 0, 0)},
                            {{300, 20, 0}, Euler(85, 40, 0)},
                            {{600, 20, 0}, Euler(60, 0, 120)},
                            {{0, 400, 2980}},
                            {{300, 400, 2980}, Euler(5, 10, 0)}};
    for (const Pose& crash : crashes) {
        const Object& plane = arena.Launch("wraith_a", {"R"}, crash).object();
        EXPECT_TRUE(game.RunUntil([&] { return distance(plane.position(), crash.position) > 100; }, 8));
    }
}

}  // namespace
}  // namespace vantoria
