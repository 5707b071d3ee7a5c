/*
 * Places stage units, scenery and planes in the arena, lets the simulation run and judges them by
 * what comes of it, such as damage dealt, way covered or the height of the land beneath them.
 * Tests that read the terrain load a background first, since the heights come from it. A unit
 * whose end is part of the test is held in a Ref, which turns false once the object is gone.
 */
#include "combat/arena_test.h"
#include "combat/flight/flight_ai.h"
#include "combat/scenery/movers.h"
#include "combat/scenery/tank_campain.h"
#include "combat/shots/shot.h"
#include "combat/units/battle_ship.h"
#include "combat/units/tank.h"
#include "combat/units/turret.h"
#include "engine/assets/templates.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/scenery/terrain.h"

namespace vantoria {
namespace {

class Units : public ArenaTest {
protected:
    // As a stage would place it: the template is the name's first part.
    template <class T>
    T& Place(const std::string& name, Vec3 position, float heading = 0) {
        // "Gun_R_1" loads the template "Gun"; a name without an underscore, such as "BomberRaid",
        // makes find return npos and is used whole. The unit is activated last, so that it wakes
        // with its name and pose in place.
        Object& unit = Templates::Get().Load("StageObjs/" + name.substr(0, name.find('_'))).InstantiateInactive();
        unit.name = name;
        unit.SetPose({position, Euler(0, heading, 0)});
        unit.SetActive(true);
        return *unit.Get<T>();
    }
    static void Load(const std::string& background) { Templates::Get().Load("Bgs/" + background).Instantiate(); }
};

TEST_F(Units, ATurretOnlyFiresAtEnemiesAboveItAndWithinRange) {
    // Each refusal changes one thing against the first case: the target is 60 below, 900 away or
    // on the turret's own side.
    const struct {
        const char *turret, *side;
        Vec3 offset;
        bool fires;
    } cases[] = {{"Gun_R_1", "A", {0, 60, 150}, true},   {"Flak_R_1", "A", {150, 60, 0}, true},
                 {"Sam_A_1", "R", {0, 200, -300}, true}, {"Gun_R_1", "A", {0, -60, 150}, false},
                 {"Gun_R_1", "A", {0, 60, 900}, false},  {"Gun_A_1", "A", {0, 60, 150}, false}};
    for (const auto& c : cases) {
        Turret& turret = Place<Turret>(c.turret, Arena::kCenter);
        Destroyable& target = Target(c.side, c.offset);
        game.RunSeconds(15);
        EXPECT_EQ(DamageTaken(target) > 0, c.fires) << c.turret << " at " << c.offset.y << ", " << c.offset.z;
        turret.object().Destroy();
        Hurt(target, kTargetHp);
        game.RunSeconds(0.1F);
    }
}

TEST_F(Units, ATurretStopsFiringWheneverItsTargetIsLost) {
    Turret& turret = Place<Turret>("Gun_R_1", Arena::kCenter);
    // The waits differ by a second so that the target goes at different points of the firing
    // cycle. The turret is the same throughout, and a weapon left running would carry over into
    // the next round.
    for (const float seconds : {2.5F, 3.5F, 4.5F, 5.5F, 6.5F}) {
        Destroyable& target = Target("A", {0, 60, 150});
        game.RunSeconds(seconds);
        EXPECT_TRUE(turret.targetActor);
        Hurt(target, kTargetHp);
        game.RunSeconds(1);
        EXPECT_FALSE(turret.weapon->isOnUse) << seconds;
    }
}

TEST_F(Units, AShipSailsRoundTheLandAndGoesDownWithItsTurrets) {
    Load("isles");
    const Vec3 goal{-100, 300, -1500};
    // Target takes an offset from the centre, hence the subtraction. The huge health keeps the
    // goal alive for up to 400 s within reach of the ship's guns.
    Target("A", goal - Arena::kCenter).hpS->c = 1e9F;
    const Ref<BattleShip> ship = Place<BattleShip>("Destroyer_R_1", {-300, 0, -150}, 180);
    // Height is left out: the goal hangs 300 up, a gap that a ship cannot close.
    const auto gap = [&] { return length(Vec2{ship->tr().position().x - goal.x, ship->tr().position().z - goal.z}); };
    for (int second = 0; second < 400 && gap() > 250; ++second) {
        game.RunSeconds(1);
        ASSERT_LT(Terrain::ins->HeightAt(ship->tr().position().x, ship->tr().position().z), 1) << second;
    }
    EXPECT_LE(gap(), 250);

    Hurt(*ship, 1e6F);
    // The second hit lands on a ship already dead and must add nothing to the four deaths of the
    // ship and its turrets.
    Hurt(*ship, 1e6F);
    EXPECT_EQ(arena.deaths, 4);
    EXPECT_EQ(arena.marked.size(), 1U);
    game.RunSeconds(25);
    EXPECT_FALSE(ship);
}

TEST_F(Units, ATankBacksUpToWhatIsBehindItAndStopsAtTheShore) {
    Load("isles");
    Tank& tank = Place<Tank>("Tank_R_1", {-250, 15, -720});
    tank.HeadFor({-250, 14, -760});
    game.RunSeconds(3);
    // The tank faces +z and its goal lies 40 behind, so a lower z with the heading kept means that
    // it reversed.
    EXPECT_LT(tank.tr().position().z, -730);
    EXPECT_GT(tank.tr().forward().z, 0.95F);

    tank.HeadFor({0, 0, -200});
    game.RunSeconds(90);
    EXPECT_GT(Terrain::ins->HeightAt(tank.tr().position().x, tank.tr().position().z), 0.5F);
}

TEST_F(Units, AtMostTwoDuelTanksPickOneEnemyAndTheyFightToTheEnd) {
    Load("mesa");
    const Ref<Tank_Campain> enemy = Place<Tank_Campain>("DuelTank_R_1", {-700, 27, 900}, 180);
    std::vector<Tank_Campain*> allies;
    for (const float x : {-730.0F, -700.0F, -670.0F}) {
        allies.push_back(&Place<Tank_Campain>("DuelTankAlly_A_1", {x, 27, 600}));
    }
    game.RunSeconds(2);
    // The projection calls Target on each ally and compares the result with the enemy, which two
    // of the three must share.
    EXPECT_EQ(std::ranges::count(allies, enemy, &Tank_Campain::Target), 2);
    game.RunSeconds(60);
    EXPECT_FALSE(enemy);
}

TEST_F(Units, AWanderingShipKeepsMovingAndKeepsToTheWater) {
    Load("isles");
    BattleShip& ship = Place<BattleShip>("Cargo_R_1", {-300, 0, -150});
    game.RunSeconds(0.5F);
    ship.Run(ship.Wander());
    float farthest = 0;
    for (int second = 0; second < 120; ++second) {
        game.RunSeconds(1);
        const Vec3 position = ship.tr().position();
        ASSERT_LT(Terrain::ins->HeightAt(position.x, position.z), 1) << second;
        // The farthest point counts, as a wandering ship may be back near its start when the time
        // is up.
        farthest = std::max(farthest, distance(position, Vec3{-300, 0, -150}));
    }
    EXPECT_GT(farthest, 100);
}

TEST_F(Units, ATankThatHasArrivedStandsStill) {
    Load("isles");
    Tank& tank = Place<Tank>("Tank_R_1", {-250, 15, -750});
    tank.HeadFor({-240, 14, -710});
    game.RunSeconds(20);
    for (int second = 0; second < 5; ++second) {
        const Vec3 heading = tank.tr().forward();
        game.RunSeconds(1);
        // 0.99 is the cosine of about 8 degrees, so a tank still circling its goal would fail
        // here.
        EXPECT_GT(dot(heading, tank.tr().forward()), 0.99F);
        EXPECT_LT(length(tank.rg->velocity()), 1);
    }
}

TEST_F(Units, ASpeedRingFlingsAnyPlaneAndAnUpdraftLiftsIt) {
    const struct {
        const char* name;
        Vec3 offset, gain;
    } cases[] = {{"StageObjs/SpeedRing", {0, 0, 60}, kForward}, {"StageObjs/Updraft", {0, -250, 60}, kUp}};
    for (const auto& c : cases) {
        const auto travel = [&] {
            const Object& original = Templates::Get().Load("Rewardables/Vehicles/kite_a");
            Flight& plane = *original.Instantiate({Arena::kCenter, {}}).Get<Flight>();
            plane.StartAs({"R"});
            plane.object().Get<FlightAI>()->Stop();
            // Both runs start with the same drag and speed and no AI, so the extra way along the
            // gain axis comes from the aid.
            plane.rg->drag = 1;
            plane.rg->SetVelocity(kForward * 80.0F);
            game.RunSeconds(3);
            plane.object().Destroy();
            return dot(plane.tr().position() - Arena::kCenter, c.gain);
        };
        const float unaided = travel();
        Object& aid = Templates::Get().Load(c.name).Instantiate({Arena::kCenter + c.offset, {}});
        EXPECT_GT(travel(), unaided + 50) << c.name;
        aid.Destroy();
    }
}

TEST_F(Units, EveryBombOfARaidGoesOffOnTheGround) {
    Load("mesa");
    Place<Actor>("BomberRaid", {0, 400, 0});
    game.RunSeconds(25);
    const auto bombs = World::Get().FindAll<BoombingMissile>();
    EXPECT_EQ(bombs.size(), 12U);
    for (const BoombingMissile* bomb : bombs) {
        EXPECT_TRUE(bomb->boomStart);
        // A bomb that burst high in the air would leave its point more than 15 above the land.
        EXPECT_NEAR(bomb->posBoom.y, Terrain::ins->HeightAt(bomb->posBoom.x, bomb->posBoom.z), 15);
    }
}

}  // namespace
}  // namespace vantoria
