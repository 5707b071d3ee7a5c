/*
 * Runs the physics in fixed steps and checks speeds, contacts, triggers and drawn positions
 * against numbers worked out by hand. Most scenes are a ball or box thrown at something, with a
 * Witness that writes down the callbacks it gets. Comparing its whole story catches missing,
 * repeated and misordered events at once. The last test repeats a random crowd and demands the
 * same result.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"
#include "measure/allocations.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

// 50 steps make one second.
constexpr float kStep = 0.02F;

struct Witness : Component, ContactReceiver, TriggerReceiver {
    std::string story;
    float impulse = 0;
    int stays = 0;
    std::function<void()> onEnter;

    void OnContact(const Contact& contact) override {
        // The own collider may belong to a child: a ship's witness writes "mast hits ball".
        story += contact.own.object().name + " hits " + contact.other.object().name + ". ";
        impulse = contact.impulse;
    }
    void OnTriggerEnter(Collider& other) override {
        story += "enter " + other.object().name + ". ";
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { story += "exit " + other.object().name + ". "; }
};

// Without gravity the ball keeps the given velocity until it meets something, so the tests can
// work out where it is.
Rigidbody& Ball(TestEngine& engine, Vec3 position, Vec3 velocity, float radius = 1) {
    Object& ball =
        engine.Spawn(R"({"name": "ball", "layer": 8, "Rigidbody": {"useGravity": false}, "SphereCollider": {}})");
    ball.SetPosition(position);
    ball.Get<SphereCollider>()->SetRadius(radius);
    ball.Get<Rigidbody>()->SetVelocity(velocity);
    return *ball.Get<Rigidbody>();
}

void AddFlatTerrain() {
    const auto field = std::make_shared<HeightField>(HeightField{2, 2, 12, {}, true, {0, 0, 0, 0}});
    Object::Create("ground").Add<TerrainCollider>().SetField(field);
}

void RunSteps(int count) {
    for (int i = 0; i < count; ++i) Physics::Get().Step(kStep);
}

// The pushes of a plane with Accel 20, Speed 30 and Maneuver 55. All of the game's balance rests on what they come to.
TEST(Bodies, APlaneCruisesBoostsBrakesSinksAndTurnsAtTheDesignedRates) {
    const struct { float thrust, speed; } cases[] = {{20, 48}, {60, 144}, {10, 24}};
    for (const auto& c : cases) {
        TestEngine engine;
        Rigidbody& plane = Ball(engine, {}, {}, 6);
        plane.useGravity = true;
        plane.drag = plane.angularDrag = 10;
        // Each step keeps 0.8 of the speed, so after 100 steps hardly anything of the start from
        // rest is left.
        for (int i = 0; i < 100; ++i) {
            // Thrust 20 adds 20 * 0.02 * 30 = 12 a step, and drag 10 then takes a fifth of the
            // sum. The speed settles where (v + 12) * 0.8 = v, which is 48. The lift makes up for
            // only 0.6 of gravity, which leaves the slow sinking.
            plane.AddVelocityChange((kForward * c.thrust - kGravity * kStep) * kStep * 30.0F);
            // Adds 0.165 a step, which settles at 0.66 radians or 37.8 degrees a second by the
            // same sum.
            plane.AddAngularVelocityChange(kUp * 0.15F * kStep * 55.0F, Axes::Own);
            RunSteps(1);
        }
        EXPECT_NEAR(plane.velocity().z, c.speed, 0.01);
        EXPECT_NEAR(plane.velocity().y, -0.31, 0.005);

        const Pose before = plane.pose();
        // Without drag and pushes the plane coasts, so one second of travel equals its speed.
        plane.drag = plane.angularDrag = 0;
        RunSteps(50);
        EXPECT_NEAR(plane.position().z - before.position.z, c.speed, 0.05);
        EXPECT_NEAR(Repeat(EulerAngles(plane.rotation()).y - EulerAngles(before.rotation).y, 360), 37.8, 0.05);
    }
}

TEST(Bodies, NothingPassesThroughThinSceneryAndTheImpulseIsTheMomentumLost) {
    for (const bool isTerrain : {true, false}) {
        for (const float radius : {0.5F, 2.0F, 6.0F}) {
            // At 900 the ball moves 18 in one step, far more than the box's thickness of 0.2, so
            // checking only the places where steps end would miss it.
            for (const float speed : {48.0F, 144.0F, 900.0F}) {
                SCOPED_TRACE(fmt::format("terrain {}, radius {}, speed {}", isTerrain, radius, speed));
                TestEngine engine;
                if (isTerrain) AddFlatTerrain();
                if (!isTerrain) engine.Spawn(R"({"name": "ground", "BoxCollider": {"size": [400, 0.2, 400]}})");
                Rigidbody& ball = Ball(engine, {3, 31.3F, 7}, -kUp * speed, radius);
                ball.mass = 2;
                const Witness& witness = ball.object().Add<Witness>();
                RunSteps(50);
                EXPECT_GT(ball.position().y, 0.7F * radius);
                EXPECT_EQ(witness.story, "ball hits ground. ");
                // Mass 2 stopped from 48 loses a momentum of 96; a tenth of that is allowed either
                // way.
                EXPECT_NEAR(witness.impulse, 2 * speed, 0.2F * speed);
            }
        }
    }
}

TEST(Bodies, AShipRestsOnTheSeaUntilItsHullBecomesATrigger) {
    TestEngine engine;
    engine.Spawn(R"({"name": "sea", "PlaneCollider": {}})");
    Object& ship =
        engine.Spawn(R"({"name": "ship", "position": [0, 2, 0], "Rigidbody": {"mass": 500, "freezeRotation": "xz"},
        "BoxCollider": {"size": [20, 10, 80], "center": [0, 5, 0]},
        "children": [{"name": "mast", "position": [0, 30, 0], "SphereCollider": {"radius": 4}}]})");
    const Witness& witness = ship.Add<Witness>();
    RunSteps(150);
    // The hull is 10 high with its centre at 5, so its underside is at the ship's origin.
    EXPECT_NEAR(ship.position().y, 0, 0.1);

    Ball(engine, {-30, 30, 0}, kRight * 50.0F);
    RunSteps(50);
    // The ship rests on the sea for many steps, but that contact is told only once.
    EXPECT_EQ(witness.story, "ship hits sea. mast hits ball. ");

    ship.Get<BoxCollider>()->SetTrigger(true);
    RunSteps(100);
    // Two seconds of free fall come to about 19.6. The mast is still solid, but its lowest point
    // starts at 26 and does not reach the sea.
    EXPECT_LT(ship.position().y, -15);
}

TEST(Bodies, KinematicBodiesStandFirmAndLayersThatDoNotMeetPassThrough) {
    TestEngine engine;
    Rigidbody& wall = Ball(engine, {}, kUp, 10);
    wall.useGravity = true;
    // From here neither its velocity nor gravity moves the wall.
    wall.SetKinematic(true);
    Rigidbody& plane = Ball(engine, {0, 0, -20}, kForward * 40.0F);
    RunSteps(50);
    EXPECT_EQ(wall.position(), Vec3{0});
    // The ball stops where the surfaces touch, at 10 + 1 from the wall's centre.
    EXPECT_NEAR(plane.position().z, -11, 0.5);

    Physics::Get().SetLayersCollide(8, 9, false);
    plane.object().SetLayer(9);
    plane.SetVelocity(kForward * 200.0F);
    RunSteps(10);
    // 10 steps at 200 cover 40, which takes the ball from -11 right through the wall.
    EXPECT_GT(plane.position().z, 20);

    wall.SetKinematic(false);
    RunSteps(50);
    EXPECT_LT(wall.position().y, -4);
    wall.SetKinematic(true);
    const Vec3 held = wall.position();
    RunSteps(10);
    // The speed gained in the fall must not carry the body on once it is kinematic again.
    EXPECT_EQ(wall.position(), held);
}

TEST(Bodies, AreDrawnMovingEvenlyAtAnyStepLength) {
    for (const float stepLength : {0.02F, 0.006F, 0.002F}) {
        TestEngine engine;
        Time::SetStepLength(stepLength);
        const Object& ball = Ball(engine, {}, kForward * 60.0F).object();
        engine.RunFrames(5);
        for (int frame = 0; frame < 20; ++frame) {
            const float before = ball.drawnPose().position.z;
            engine.RunFrames(1);
            // At 60 a second an even frame moves the ball by 1. With steps of 0.02 the body itself
            // moves 1.2 in some frames and not at all in others, so the drawn pose has to smooth
            // this out.
            ASSERT_NEAR(ball.drawnPose().position.z - before, 1, 0.01) << "at steps of " << stepLength;
        }
    }
}

TEST(Bodies, SteppingPoolingAndQueriesAllocateNothingOnceWarm) {
    TestEngine engine;
    AddFlatTerrain();
    engine.Spawn(R"({"SphereCollider": {"radius": 500, "isTrigger": true}})");
    Rigidbody& ball = Ball(engine, {0, 1, 0}, {});
    // Kept outside the lambda, so the second round reuses the room the first one made.
    std::vector<Collider*> found;
    const auto play = [&] {
        ball.object().SetActive(false);
        ball.object().SetActive(true);
        ball.SetVelocity({90, -5, 0});
        RunSteps(5);
        Physics::Get().SphereCast({0, 50, 0}, 2, -kUp, 100);
        Physics::Get().OverlapSphere({}, 100, kAllLayers, found);
    };
    // The first round may allocate while buffers grow; only the second is measured.
    play();
    const int64_t before = AllocationCount();
    play();
    EXPECT_EQ(AllocationCount(), before);
}

TEST(Triggers, TellBothSidesOnceOnTheWayInAndOnceOnTheWayOut) {
    for (const char* shape : {R"("SphereCollider": {"radius": 5)", R"("BoxCollider": {"size": 10)"}) {
        TestEngine engine;
        Object& gate = engine.Spawn(std::string(R"({"name": "gate", )") + shape + R"(, "isTrigger": true}})");
        // The rock lies inside the gate but has no Rigidbody, so it must not appear in the story.
        engine.Spawn(R"({"name": "rock", "SphereCollider": {}, "position": [0, 4, 0]})");
        Object& crate = engine.Spawn(R"({"name": "crate", "position": [0, 0, -20.5], "Rigidbody": {"useGravity": false},
            "BoxCollider": {"size": 2}})");
        // One unit a step. The half in the starting place keeps the crate from ending a step
        // exactly at the gate's edge.
        crate.Get<Rigidbody>()->SetVelocity(kForward * 50.0F);
        const Witness& atGate = gate.Add<Witness>();
        const Witness& onCrate = crate.Add<Witness>();
        RunSteps(50);
        EXPECT_EQ(atGate.story, "enter crate. exit crate. ");
        EXPECT_EQ(onCrate.story, "enter gate. exit gate. ");
        // The two overlap while their centres are less than 5 + 1 apart, which holds at -5.5, -4.5
        // and so on up to 5.5: 12 steps, the one of entering included.
        EXPECT_EQ(atGate.stays, 12);
    }
}

TEST(Triggers, APickUpThatSwitchesItselfOffIsCollectedOnceAndWorksAgainFromThePool) {
    TestEngine engine;
    Object& pickUp = engine.Spawn(R"({"SphereCollider": {"radius": 20, "isTrigger": true}})");
    Witness& witness = pickUp.Add<Witness>();
    int collected = 0;
    witness.onEnter = [&] {
        ++collected;
        // Switched off from inside its own callback, while the second ball overlaps it in the same
        // step.
        pickUp.SetActive(false);
    };
    Ball(engine, {5, 0, 0}, {});
    Ball(engine, {-5, 0, 0}, {});
    RunSteps(1);
    EXPECT_EQ(collected, 1);
    pickUp.SetActive(true);
    // Extra steps show that an object switched on again is not collected a second time.
    RunSteps(3);
    EXPECT_EQ(collected, 2);
}

TEST(Bodies, ACrowdThatIsPooledAndDestroyedAsItCollidesEndsTheSameWayEveryTime) {
    const auto run = [] {
        TestEngine engine;
        AddFlatTerrain();
        // The fixed seed gives both runs the same places and picks, so a difference can only come
        // from the engine.
        Random random(3);
        std::vector<Ref<Object>> crowd;
        for (int i = 0; i < 240; ++i) {
            const Vec3 place = random.InsideUnitSphere() * 80.0F;
            // After one second every undisturbed ball would be at the same point, 30 up, so the
            // whole crowd collides there.
            crowd.emplace_back(Ball(engine, place + kUp * 90.0F, -place - kUp * 60.0F, 4).object());
        }
        for (int frame = 0; frame < 150; ++frame) {
            // A destroyed object leaves its Ref empty, so a pick can come up with nothing.
            if (const Ref<Object> one = random.Pick(crowd)) one->SetActive(!one->activeSelf());
            if (const Ref<Object> one = random.Pick(crowd); one && frame % 5 == 0) one->Destroy();
            engine.RunFrames(1);
        }
        std::vector<Vec3> places;
        // Destroyed ones keep a zero entry, so both lists stay equally long and match by index.
        for (const Ref<Object>& one : crowd) places.push_back(one ? one->position() : Vec3{});
        return places;
    };
    // Compared exactly, since even a tiny difference means that the order of the work changed.
    EXPECT_TRUE(run() == run());
}

}  // namespace
}  // namespace vantoria
