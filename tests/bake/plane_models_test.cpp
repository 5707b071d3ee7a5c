#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

const std::string kPlayerPlanes[] = {"pipit",  "swift",   "merlin", "heron",     "tern",      "kestrel",
                                     "osprey", "goshawk", "condor", "gyrfalcon", "peregrine", "phoenix"};
const std::string kEnemyPlanes[] = {"kite", "midge", "locust", "beetle", "mantis", "adder", "scorpion", "wraith"};

Object& SpawnModel(TestEngine& engine, const std::string& name) {
    return engine.Spawn(R"({"use": "models/)" + name + R"(.glb"})");
}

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
    for (const auto names : {std::span<const std::string>(kPlayerPlanes), {kEnemyPlanes}}) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            ExpectPlaneRig(SpawnModel(engine, name));
        }
    }
}

TEST(PlaneModels, TheSameTurnRaisesEveryTrailingEdgeOfAPlayerPlane) {
    TestEngine engine;
    for (const std::string& name : kPlayerPlanes) {
        const Object& plane = SpawnModel(engine, name);
        for (const char* node : {"aileronL", "aileronR", "elevatorL", "elevatorR"}) {
            Object& surface = *plane.Find(node);
            EXPECT_TRUE(surface.Get<MeshRenderer>()) << name << " " << node;
            const float restHeight = surface.TransformPoint(-kForward).y;
            surface.Rotate({25, 0, 0});
            EXPECT_GT(surface.TransformPoint(-kForward).y, restHeight + 0.3F) << name << " " << node;
        }
    }
}

}  // namespace
}  // namespace vantoria
