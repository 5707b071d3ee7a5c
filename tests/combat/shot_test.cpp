/*
 * Fires single shots at still targets and checks what damage arrives, whom they follow and how
 * they go back to the pool. Most tests register a small template of their own, take a shot of that
 * kind from PoolManager and give it a packet through Init, which sets damage, side, target and
 * speed. A returned shot is handed out again for the same kind, so several tests fire twice and
 * make sure that nothing of the first flight is left.
 */
#include "combat/actors/detector.h"
#include "combat/arena_test.h"
#include "combat/shots/explosion.h"
#include "combat/shots/ray_shots.h"
#include "combat/shots/shot_laser.h"
#include "combat/shots/shot_missile.h"
#include "engine/assets/templates.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "foundation/layer.h"
#include "foundation/pool_manager.h"

namespace vantoria {
namespace {

class Shots : public ArenaTest {
protected:
    Shot& Kind(std::string_view name, std::string_view node) {
        game.AddAsset(fmt::format("templates/{}.json", name), node);
        // Gives the template itself and not a copy. GetShot needs it to know which kind to hand
        // out.
        return *Templates::Get().Find<Shot>(name);
    }

    // For the player's side, from a shooter that no longer exists.
    static Shot& Fire(Shot& kind, Actor* target = nullptr, Pose pose = {Arena::kCenter}, std::string side = "A") {
        // A shot from the pool may have flown before, so Init has to follow and give it the new
        // packet.
        Shot& shot = PoolManager::ins->GetShot(kind, pose.position, pose.rotation);
        shot.Init({.dmg = 100, .to = target, .side = side, .p = kind, .speed = 300, .maxSpeed = 600});
        return shot;
    }
};

// With one pass the shot goes through the first foe and stops at the second. The ally between them
// costs neither health nor a pass, and nothing is left for the third. Each foe hit takes 20 of the
// 100.
TEST_F(Shots, APiercingShotSpendsItsPassesAndSparesItsOwnSide) {
    Shot& bullet = Kind("Piercer", R"({"ShotFwdSimple": {"penatrateCnt": 1, "dt_rayCheck": 0.03}})");
    const Destroyable& first = Target("R", {0, 0, 20});
    const Destroyable& ally = Target("A", {0, 0, 150});
    const Destroyable& second = Target("R", {0, 0, 300});
    const Destroyable& third = Target("R", {0, 0, 400});
    Fire(bullet);
    game.RunSeconds(3);
    EXPECT_FLOAT_EQ(DamageTaken(first), 20);
    EXPECT_FLOAT_EQ(DamageTaken(ally), 0);
    EXPECT_FLOAT_EQ(DamageTaken(second), 20);
    EXPECT_FLOAT_EQ(DamageTaken(third), 0);
}

TEST_F(Shots, ABounceOffTheSeaKeepsATenthOfTheDamage) {
    const Destroyable& above = Target("R", {0, 0, 0});
    // Starts 100 above the sea, straight down, with its target higher up on the same line. Only
    // after the bounce can it hit, and then with 10 of its 100.
    Fire(Kind("Bouncer", R"({"ShotFwdSimple": {"reflectCnt": 1}})"), nullptr, {{0, 100, 0}, Euler(90, 0, 0)});
    game.RunSeconds(3);
    EXPECT_FLOAT_EQ(DamageTaken(above), 10);
}

TEST_F(Shots, EachKindHomesReturnsOnceAndForgetsItsTarget) {
    const std::pair<const char*, const char*> kinds[] = {
        {"Bullet", R"({"ShotFwdSimple": {}})"},
        {"Bolt", R"({"ShotUniversal": {"isGuided": true, "rayRadius": 2}})"},
        {"Missile", R"({"ShotMissile": {"isGuided": true, "guideStartTime": 0, "rayRadius": 2}})"}};
    for (const auto& [name, node] : kinds) {
        SCOPED_TRACE(name);
        Shot& kind = Kind(name, node);
        Destroyable& target = Target("R", {150, 0, 600});
        const Shot& first = Fire(kind, &target);
        // Long enough to reach the target, 150 to the side and 600 ahead, and to return to the
        // pool.
        game.RunSeconds(3.5F);
        EXPECT_FLOAT_EQ(DamageTaken(target), 100);
        EXPECT_TRUE(target.shots.empty());

        // The same object again, now without a target. Were the old one remembered, the damage
        // would rise above 100.
        ASSERT_EQ(&Fire(kind), &first);
        game.RunSeconds(6);
        EXPECT_FLOAT_EQ(DamageTaken(target), 100);
        // A shot returned twice would lie in the pool twice and be handed out for both calls.
        EXPECT_NE(&Fire(kind), &Fire(kind));
        // Taken away, so that the shots of the next kind do not meet it.
        target.object().Destroy();
    }
}

TEST_F(Shots, AGuidedPelletWithoutATargetHomesOnAnEnemyPlaneNearbyAndNeverOnAnAlly) {
    Shot& pellet = Kind("Pellet", R"({"ShotUniversal": {"isGuided": true, "life": 5}})");
    const struct {
        const char* side;
        bool isHit;
    } cases[] = {{"R", true}, {"A", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        // Held still, to one side of the pellet's way, so that only homing brings the two together.
        const Vec3 where = Arena::kCenter + Vec3{12, 0, 62};
        Flight& plane = arena.Launch("kite_a", {c.side, 1, false}, {where});
        game.RunFrames(2);
        // Read after two frames, when the plane's stats are set up.
        const float before = plane.hpS->c;
        Shot& shot = PoolManager::ins->GetShot(pellet, Arena::kCenter + Vec3{0, 0, 50}, {});
        shot.Init({.dmg = 100, .side = "A", .p = pellet, .speed = 20});
        for (int frame = 0; frame < 300; ++frame) {
            // Put back before every frame, as the plane would otherwise fly off. It is held 12 to
            // the side and 12 ahead of where the pellet starts.
            plane.object().SetPosition(where);
            plane.rg->SetVelocity({});
            game.RunFrames(1);
        }
        EXPECT_EQ(plane.hpS->c < before, c.isHit);
        // Where it has flown to since, it is found again.
        game.RunSeconds(2);
        const Actor* found = Detector::GetRandomActor("H", plane.object().position(), 1, Layer::EnemyOnly);
        EXPECT_TRUE(found && found->object().IsWithin(plane.object()));
        // Removed, so that the next case's pellet has only its own plane nearby.
        plane.object().Destroy();
        game.RunFrames(1);
    }
}

TEST_F(Shots, ARollShakesOffAMissile) {
    Flight& plane = Player({});
    const Shot& missile =
        Fire(*Templates::Get().Find<Shot>("Combat/Shots/Missile"), &plane, {Arena::kCenter + Vec3{90, 0, -900}}, "R");
    // Gives the missile time to enter itself in the plane's list.
    game.RunSeconds(0.1F);
    EXPECT_EQ(plane.followingMissiles.size(), 1U);
    plane.Evade();
    // Both ends of the link must be cut within the call to Evade: the missile's target and the
    // plane's entry.
    EXPECT_FALSE(missile.targetTr);
    EXPECT_TRUE(plane.followingMissiles.empty());
}

TEST_F(Shots, AnExplosionFallsOffWithDistanceAndSparesTheShootersSide) {
    // Full damage at the centre, half of it at 50 and nothing at 150. The ally is only 20 away and
    // is spared for its side, not its distance.
    const struct {
        const Destroyable& target;
        float damage;
    } cases[] = {{Target("R", {}), 100},
                 {Target("R", {50, 0, 0}), 50},
                 {Target("R", {150, 0, 0}), 0},
                 {Target("A", {0, 20, 0}), 0}};
    // Scenery that is hit leaves its chips where the blast reached it.
    game.AddAsset("templates/Chip.json", "{}");
    // 30 and 40 to the sides make a distance of 50, well inside the blast.
    const Object& crate = game.Spawn(
        R"({"layer": 8, "position": [30, 400, 40], "SphereCollider": {}, "HitableObject": {"debrisP": "@Chip"}})");
    Object& blast = game.Spawn(R"({"position": [0, 400, 0], "Explosion": {}})");
    blast.Get<Explosion>()->Init({.dmg = 100, .side = "A"});
    // No frame has run, so the damage was dealt inside Init.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(DamageTaken(c.target), c.damage);
    const Object* chips = World::Get().Find("Chip");  // The pool's own group of them.
    ASSERT_TRUE(chips && chips->childCount() == 1);
    EXPECT_EQ(chips->child(0).position(), crate.position());
    game.RunSeconds(4.1F);
    // The explosion has to switch itself off, which is how it goes back to the pool.
    EXPECT_FALSE(blast.isActive());
}

TEST_F(Shots, ALaserDealsItsDamageOverASecond) {
    const Destroyable& target = Target("R", {0, 0, 50});
    auto& laser = *game.Spawn(R"({"ShotLaser": {}})").Get<ShotLaser>();
    laser.Init({.dmg = 100, .side = "A"});
    // 20 steps of 0.05 make one second. Each deals 100 * 0.05 = 5, which adds up to the full 100.
    for (int i = 0; i < 20; ++i) laser.UpdateTaget({}, {}, {.object = target.object()}, 0.05F);
    EXPECT_FLOAT_EQ(DamageTaken(target), 100);
}

TEST_F(Shots, AJammedMissileLetsGoOfItsTargetAndTheNextFlightIsStraight) {
    Flight& plane = Player({});
    Shot& kind = Kind("Missile", R"({"ShotMissile": {"isGuided": true, "life": 1}})");
    // High above everything, so that the missile meets nothing on its way.
    const Pose start{Arena::kCenter + kUp * 2000.0F};
    auto& missile = dynamic_cast<ShotMissile&>(Fire(kind, &plane, start, "R"));
    missile.ApplyECM();
    EXPECT_TRUE(plane.followingMissiles.empty());
    game.RunSeconds(0.3F);
    // Jammed, the missile swerves off its straight course.
    EXPECT_GT(Angle(missile.object().forward(), kForward), 5);

    game.RunSeconds(1);
    // Its life of 1 second is over after 1.3, so the pool hands out the same missile.
    ASSERT_EQ(&Fire(kind, nullptr, start), &missile);
    game.RunSeconds(0.9F);
    // Exactly straight, 0.9 seconds into a life of 1. Any rest of the jamming would have turned
    // it.
    EXPECT_EQ(missile.object().forward(), kForward);
}

TEST_F(Shots, AHitBreaksIntoAsManyGenerationsAsThePacketSays) {
    Shot& kind = Kind("Cluster", R"({"ShotFwdSimple": {}})");
    Target("R", {0, 0, 20});
    PoolManager::ins->GetShot(kind, Arena::kCenter, Quat{})
        .Init({.dmg = 1, .side = "A", .p = kind, .speed = 300, .subShotQuantity = 8, .leftSubShotCnt = 1});
    game.RunSeconds(4);
    EXPECT_EQ(World::Get().FindAll<Shot>(Inactive::Included).size(), 1U + 8);
    // Without the inactive ones there are none: all nine are back in the pool.
    EXPECT_TRUE(World::Get().FindAll<Shot>().empty());
}

}  // namespace
}  // namespace vantoria
