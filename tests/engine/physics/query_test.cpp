/*
 * Casts rays and spheres, and tests overlaps, against colliders spawned from small JSON scenes,
 * and checks the answers against distances worked out by hand or by a plain formula. Every test
 * builds its own TestEngine first, then asks the Physics singleton, so no colliders are meant to
 * carry over between tests. No test runs a frame between changing a scene and querying it, so the
 * answers must follow a change at once. The later tests cover ground made of heights, which may
 * still be loading on another thread, and bare triangles.
 */
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

std::string NameOf(const std::optional<RayHit>& hit) {
    return hit ? hit->object->name : "nothing";
}

// Here surface is the height at which a drop along the y axis meets the shape. The scaled sphere
// gives 5 * 2 = 10, the box with its centre at 1 gives 1 + 6 / 2 = 4, and the box 14 long in z,
// tipped by 90 degrees, gives 7. A capsule's height includes its round ends, so 18 reaches 9, or
// just its radius of 2 when it lies along Z.
TEST(Queries, CastsFindTheSurfaceOfEachShapeButNeverOneTheyStartInside) {
    const struct {
        const char* node;
        float surface;
    } cases[] = {
        {R"({"SphereCollider": {"radius": 5}, "scale": 2})", 10},
        {R"({"BoxCollider": {"size": [4000, 6, 4000], "center": [0, 1, 0]}})", 4},
        {R"({"BoxCollider": {"size": [2, 2, 14]}, "rotation": [90, 0, 0]})", 7},
        {R"({"CapsuleCollider": {"radius": 2, "height": 18}})", 9},
        {R"({"CapsuleCollider": {"radius": 2, "height": 18, "axis": "Z"}})", 2},
        {R"({"PlaneCollider": {}, "position": [0, 3, 0]})", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        TestEngine engine;
        engine.Spawn(c.node);
        Physics& physics = Physics::Get();
        for (float radius : {0.0F, 3.0F}) {
            // The direction is 7 long on purpose: distances must come back in world units whatever
            // its length. The distance is how far the sphere's centre travels, so radius 3 over
            // the surface at 10 gives 100 - 10 - 3 = 87, while the hit point lies on the surface
            // itself.
            const auto hit = physics.SphereCast({0, 100, 0}, radius, {0, -7, 0}, 200);
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->distance, 100 - c.surface - radius, 0.01);
            EXPECT_LT(distance(hit->point, {0, c.surface, 0}), 0.01);
            EXPECT_LT(distance(hit->normal, kUp), 0.01);
            EXPECT_FALSE(physics.SphereCast({0, 100, 0}, radius, -kUp, hit->distance - 0.1F));
            // Starts half a unit too deep, so the sphere already overlaps the shape, and a cast
            // leaves out what it overlaps at its start.
            EXPECT_FALSE(physics.SphereCast({0, c.surface + radius - 0.5F, 0}, radius, -kUp, 200));
        }
        EXPECT_TRUE(physics.CheckSphere({0, c.surface + 2.9F, 0}, 3));
        EXPECT_FALSE(physics.CheckSphere({0, c.surface + 3.1F, 0}, 3));
    }
}

TEST(Queries, GoByLayerPassThroughTriggersAndNameTheChildThatWasHit) {
    TestEngine engine;
    engine.Spawn(R"({"name": "cloud", "position": [0, 0, 20], "SphereCollider": {"radius": 5, "isTrigger": true}})");
    // The turret's position is relative to the ship, which puts it at (0, 0, 50), right on the z
    // axis. The ship's own box spans y from -15 to -5, so a ray along the axis passes over it.
    Object& ship = engine.Spawn(R"({"name": "ship", "layer": 8, "position": [0, -10, 50], "Rigidbody": {},
        "BoxCollider": {"size": 10},
        "children": [{"name": "turret", "layer": 8, "position": [0, 10, 0], "SphereCollider": {"radius": 3}}]})");
    engine.Spawn(R"({"name": "cliff", "position": [0, 0, 90], "BoxCollider": {"size": 10}})");
    Physics& physics = Physics::Get();

    EXPECT_EQ(NameOf(physics.Raycast({}, kForward, 100)), "turret");
    EXPECT_EQ(NameOf(physics.Raycast({0, -10, 0}, kForward, 100)), "ship");
    // With layer 8 masked out the ray goes on to the cliff, whose near face is at 85, within the
    // length of 100.
    EXPECT_EQ(NameOf(physics.Raycast({}, kForward, 100, 1 << 0)), "cliff");
    // A direction of zero length can't be normalized; it must count as a miss.
    EXPECT_EQ(NameOf(physics.Raycast({}, {}, 100)), "nothing");

    std::vector<Collider*> found;
    physics.OverlapSphere({0, 0, 50}, 100, 1 << 8, found);
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(&found[0]->object(), &ship);

    ship.child(0).SetLayer(9);
    EXPECT_EQ(NameOf(physics.Raycast({}, kForward, 100, 1 << 0 | 1 << 8)), "cliff");
}

// Both boxes fill the same space, so the sphere touches both after 45 - 1 = 44 units. Switching
// the hull off and on puts it behind the rock in the order; as the layers stay the same, they
// can't be what decides the tie.
TEST(Queries, OfTwoHitAsNearTheOneSwitchedOnFirstIsNamed) {
    TestEngine engine;
    Object& hull = engine.Spawn(R"({"name": "hull", "layer": 8, "position": [0, 0, 50], "BoxCollider": {"size": 10}})");
    engine.Spawn(R"({"name": "rock", "layer": 0, "position": [0, 0, 50], "BoxCollider": {"size": 10}})");
    const auto named = [] { return NameOf(Physics::Get().SphereCast({}, 1, kForward, 100, 1 << 0 | 1 << 8)); };

    EXPECT_EQ(named(), "hull");
    hull.SetActive(false);
    hull.SetActive(true);
    EXPECT_EQ(named(), "rock");
}

// The walk down the trees must never leave out a sphere that a cast passes through, in any direction, along an axis
// or grazing the edge of the sphere's box.
TEST(Queries, ACastThroughACrowdFindsTheNearestSphereOnItsWay) {
    TestEngine engine;
    constexpr float kRadius = 2;
    std::vector<Vec3> centers;
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            for (int z = 0; z < 4; ++z) {
                const Vec3 center{x * 10.0F, y * 10.0F, z * 10.0F};
                engine.Spawn(fmt::format(R"({{"position": [{}, {}, {}], "SphereCollider": {{"radius": {}}}}})",
                                         center.x, center.y, center.z, kRadius));
                centers.push_back(center);
            }
        }
    }
    // The nearest entry into any sphere, and whether a ray comes too close to an edge for the answer to be sure.
    const auto expected = [&](Vec3 from, Vec3 direction, float length) -> std::optional<float> {
        std::optional<float> nearest;
        for (const Vec3& center : centers) {
            // Needs a unit direction. From (-10, 0, 0) along +x the sphere at the origin has along
            // = 10 and aside = 0, so it is entered at 10 - 2 = 8.
            const float along = dot(center - from, direction);
            const float aside = SqrLength(center - from - direction * along);
            // No real entry is negative, so -1 is free to mean "too close to call".
            if (std::abs(std::sqrt(aside) - kRadius) < 1e-3F) return -1;
            if (aside > kRadius * kRadius) continue;
            const float entry = along - std::sqrt(kRadius * kRadius - aside);
            // A negative entry means that the ray starts inside the sphere or past it, which a
            // cast doesn't report either.
            if (entry >= 0 && entry <= length && (!nearest || entry < *nearest)) nearest = entry;
        }
        return nearest;
    };

    Random random(7);
    const auto axial = [&](int axis) {
        Vec3 direction{0};
        direction[axis] = random.Value() < 0.5F ? -1 : 1;
        return direction;
    };
    int hits = 0;
    for (int i = 0; i < 600; ++i) {
        const Vec3 from{random.Range(-10.0F, 80.0F), random.Range(-10.0F, 80.0F), random.Range(-10.0F, 40.0F)};
        // Every third ray runs along an axis, taking x, y and z in turn: i = 0, 3, 6 give 0, 1, 2.
        const Vec3 direction =
            i % 3 == 0 ? axial(i % 9 / 3)
                       : Normalized({random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F)});
        const float length = random.Range(1.0F, 60.0F);
        const std::optional<float> wanted = expected(from, direction, length);
        // An empty optional doesn't equal -1, so expected misses are still compared below.
        if (wanted == -1.0F) continue;
        SCOPED_TRACE(i);
        const auto hit = Physics::Get().Raycast(from, direction, length);
        ASSERT_EQ(hit.has_value(), wanted.has_value());
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, *wanted, 0.05);
        ++hits;
    }
    // Keeps the test from passing on rays that nearly all miss.
    EXPECT_GT(hits, 50);
}

TEST(Queries, SeeAtOnceWhatScriptsMoveResizeOrSwitch) {
    TestEngine engine;
    Object& carrier = engine.Spawn(R"({"children": [{"name": "ball", "SphereCollider": {"radius": 2}}]})");
    // A sphere of radius 0 asks whether a single point is inside.
    const auto ballIsAt = [](float x) { return Physics::Get().CheckSphere({x, 0, 0}, 0); };

    for (float x : {100.0F, 200.0F}) {
        carrier.SetPosition({x, 0, 0});
        EXPECT_TRUE(ballIsAt(x));
        EXPECT_FALSE(ballIsAt(x - 100));
    }
    // The ball's radius becomes 2 * 10 = 20 around x = 200, so it reaches 220.
    carrier.SetLocalScale(Vec3{10});
    EXPECT_TRUE(ballIsAt(219));

    carrier.SetActive(false);
    EXPECT_FALSE(ballIsAt(200));
    // Moved while switched off: on its return the ball must be found at the new place, not where
    // it was last seen.
    carrier.SetPosition({-500, 0, 0});
    carrier.SetActive(true);
    EXPECT_TRUE(ballIsAt(-500));
}

TEST(Queries, RepeatingTerrainIsHitWhereItsHeightsSayHoweverFarOut) {
    TestEngine engine;
    Random random(5);
    auto field = std::make_shared<HeightField>(HeightField{16, 8, 12, {-50, 30}, true});
    // There must be one height for each of the 16 * 8 corners; the corners picked below lie far
    // outside that range, so they fall on repeats.
    for (int i = 0; i < 16 * 8; ++i) field->heights.push_back(random.Range(0.0F, 40.0F));
    Object::Create("land").Add<TerrainCollider>().SetField(field);

    for (int i = 0; i < 300; ++i) {
        // Every other ray comes straight down on a corner, where triangles meet.
        const Vec3 corner = field->Corner(random.Range(-400, 400), random.Range(-400, 400));
        // The slant has no y, so subtracting kUp makes each ray fall. No height is above 40, so
        // rays that start 60 above a corner start clear of the land.
        const Vec3 slant = i % 2 == 0 ? Vec3{0} : random.InsideUnitSphere() * Vec3{6, 0, 6};
        const auto hit = Physics::Get().Raycast(corner + kUp * 60.0F, slant - kUp, 5000);
        ASSERT_TRUE(hit) << i;
        EXPECT_NEAR(hit->point.y, field->HeightAt(hit->point.x, hit->point.z), 0.05);
        EXPECT_GT(hit->normal.y, 0);

        const auto ball = Physics::Get().SphereCast(corner + kUp * 60.0F, 2, slant - kUp, 5000);
        ASSERT_TRUE(ball) << i;
        // A ball of radius 2 touches the ground before its centre gets there, so it must stop
        // sooner than the ray.
        EXPECT_LT(ball->distance, hit->distance);
    }
    // From beneath, a ray passes up through the land without a hit.
    EXPECT_FALSE(Physics::Get().Raycast({0, -5, 0}, kUp, 100));
}

TEST(Queries, GroundWhoseHeightsAreStillBeingReadWaitsForThemAndIsLeftOutWhenTheyFail) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed" : "read");
        TestEngine engine;
        std::promise<TerrainCollider::Heights> reading;
        Object::Create("land").Add<TerrainCollider>().SetField(reading.get_future().share());
        // Declared after the promise, so the thread is joined before the promise it writes to is
        // destroyed.
        std::jthread reader([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (fails) return reading.set_exception(std::make_exception_ptr(Error("the picture is spoilt")));
            reading.set_value(std::make_shared<HeightField>(HeightField{2, 2, 100, {-50, -50}, true, {7, 7, 7, 7}}));
        });
        // Asked while the reader most likely still sleeps, so the query has to wait for the
        // heights instead of reporting a miss.
        const auto hit = Physics::Get().Raycast({0, 60, 0}, -kUp, 100);
        EXPECT_EQ(hit ? hit->point.y : -1, fails ? -1 : 7);
        EXPECT_EQ(engine.TakeErrors(), fails ? 1 : 0);
        EXPECT_EQ(Physics::Get().Raycast({0, 60, 0}, -kUp, 100).has_value(), !fails);
    }
}

// Scaled by 2, the triangle's long edge is x + y = 20. The point (8, 8) adds up to 16 and is
// inside; (12, 12) adds up to 24 and is outside, but just 4 / sqrt(2) = 2.8 from the edge, so a
// sphere of radius 4 still touches it.
TEST(Queries, AMeshIsHitOnlyWhereItHasTriangles) {
    TestEngine engine;
    const Vec3 corners[] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    engine.Spawn(R"({"position": [0, 0, 50], "scale": 2})").Add<MeshCollider>().SetTriangles(corners);
    EXPECT_NEAR(Physics::Get().Raycast({8, 8, 0}, kForward, 100).value().distance, 50, 0.01);
    EXPECT_FALSE(Physics::Get().Raycast({12, 12, 0}, kForward, 100));
    EXPECT_TRUE(Physics::Get().SphereCast({12, 12, 0}, 4, kForward, 100));
}

}  // namespace
}  // namespace vantoria
