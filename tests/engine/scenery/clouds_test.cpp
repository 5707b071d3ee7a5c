#include <gtest/gtest.h>

#include <climits>

#include "engine/render/renderer.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

// A sky holds a few hundred heaps, so one far away must cost little, and one close up must keep its shape.
TEST(Clouds, AHeapTakesFewerTrianglesTheSmallerItLooks) {
    TestEngine engine{[](EngineOptions& options) { options.size = {640, 360}; }};
    Object& camera = engine.Spawn(R"({"Camera": {}})");
    engine.Spawn(R"({"CloudField": {"material": "cloud",
                     "banks": [{"fair": 1, "size": [100, 100], "height": [0, 0], "within": 1}]}})");
    int nearer = INT_MAX;
    for (const float range : {200.0F, 400.0F, 1000.0F, 2000.0F, 4000.0F}) {
        camera.SetLocalPosition({0, 0, -range});
        Engine::Get().Draw();
        const int triangles = Renderer::Get().counts().triangles;
        EXPECT_GT(triangles, 0) << range;
        EXPECT_LT(triangles, nearer) << range;
        nearer = triangles;
    }
    EXPECT_LT(nearer, 150);
}

// A heap is long and low, and one that lies wholly over the top of the view takes no triangles, though a sphere about
// it would reach down into sight.
TEST(Clouds, AHeapOutOfSightTakesNoTriangles) {
    TestEngine engine{[](EngineOptions& options) { options.size = {640, 360}; }};
    Object& camera = engine.Spawn(R"({"Camera": {}})");
    engine.Spawn(R"({"CloudField": {"material": "cloud",
                     "banks": [{"fair": 1, "size": [100, 100], "height": [0, 0], "within": 1}]}})");
    for (const auto& [below, isSeen] : {std::pair(200.0F, true), std::pair(235.0F, false)}) {
        camera.SetLocalPosition({0, -below, -300});
        Engine::Get().Draw();
        EXPECT_EQ(Renderer::Get().counts().triangles > 0, isSeen) << below;
    }
}

}  // namespace
}  // namespace vantoria
