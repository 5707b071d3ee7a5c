/*
 * Spawns the model of each plane record and checks the nodes that a shared template needs to find
 * by name: that they exist, that the trails lie well out to either side and that the nozzles point
 * backwards. For planes with movable parts it also turns the control surfaces and sees their
 * trailing edges rise. PlaneModels supplies the names for both tests.
 */
#include <gtest/gtest.h>

#include "combat/flight/flight.h"
#include "engine/assets/templates.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

// The model of every plane in the data, which names its record after it: "swift" for "swift_a". The player's planes
// are those whose control surfaces move with the stick.
std::vector<std::string> PlaneModels(bool onlyThePlayers) {
    std::vector<std::string> models;
    for (const Flight* plane : Templates::Get().LoadAll<Flight>("Rewardables/Vehicles")) {
        const std::string& id = plane->s->id;
        // Cuts the id at its last underscore; an id without one stays whole, as substr takes npos
        // for the rest. Records that share a model list it more than once.
        if (!onlyThePlayers || !plane->mParts.empty()) models.push_back(id.substr(0, id.rfind('_')));
    }
    EXPECT_FALSE(models.empty());
    return models;
}

Object& SpawnModel(TestEngine& engine, const std::string& name) {
    return engine.Spawn(R"({"use": "models/)" + name + R"(.glb"})");
}

// A failed ASSERT leaves only this function, so the caller still goes on to the next plane.
void ExpectPlaneRig(const Object& plane) {
    for (const char* node : {"body", "gear", "trailL", "trailR", "aileronL", "aileronR", "elevatorL", "elevatorR",
                             "rudderL", "rudderR", "propeller1", "propeller2", "nozzle1", "nozzle2"}) {
        ASSERT_TRUE(plane.Find(node)) << node;
    }
    EXPECT_GT(plane.Find("trailR")->position().x, 5);
    EXPECT_LT(plane.Find("trailL")->position().x, -5);
    for (const char* nozzle : {"nozzle1", "nozzle2"}) EXPECT_LT(plane.Find(nozzle)->up().z, -0.99F) << nozzle;
}

TEST(PlaneModels, OneTemplateCanDriveEveryPlane) {
    TestEngine engine;
    for (const std::string& name : PlaneModels(false)) {
        SCOPED_TRACE(name);
        ExpectPlaneRig(SpawnModel(engine, name));
    }
}

TEST(PlaneModels, TheSameTurnRaisesEveryTrailingEdgeOfAPlayerPlane) {
    TestEngine engine;
    for (const std::string& name : PlaneModels(true)) {
        const Object& plane = SpawnModel(engine, name);
        for (const char* node : {"aileronL", "aileronR", "elevatorL", "elevatorR"}) {
            Object& surface = *plane.Find(node);
            EXPECT_TRUE(surface.Get<MeshRenderer>()) << name << " " << node;
            // Measures a point one unit behind the surface's origin. From level, a turn of 25
            // degrees lifts it by about sin 25 = 0.42, which clears the 0.3 asked for below.
            const float restHeight = surface.TransformPoint(-kForward).y;
            surface.Rotate({25, 0, 0});
            EXPECT_GT(surface.TransformPoint(-kForward).y, restHeight + 0.3F) << name << " " << node;
        }
    }
}

}  // namespace
}  // namespace vantoria
