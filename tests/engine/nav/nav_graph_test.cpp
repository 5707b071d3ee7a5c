/*
 * Asks a navigation graph over a flat sea for paths and points, with colliders spawned as land.
 * Each request is answered in a later frame, so the fixture runs the engine until the answer
 * comes.
 */
#include "engine/nav/nav_graph.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

class Navigation : public testing::Test {
protected:
    std::vector<Vec3> Path(Vec3 from, Vec3 to) {
        std::optional<std::vector<Vec3>> answer;
        graph.RequestPath(graph, from, to, [&](const auto& path) { answer = path; });
        // The callback must not run inside the request itself.
        EXPECT_FALSE(answer);
        EXPECT_TRUE(engine.RunUntil([&] { return answer.has_value(); }, 1));
        return answer.value();
    }

    // Has to stay above graph, because members are initialised in order and graph is spawned
    // through the engine.
    TestEngine engine;
    NavGraph& graph = *engine.Spawn(R"({"NavGraph": {"size": 2000}, "PlaneCollider": {}})").Get<NavGraph>();
};

TEST_F(Navigation, AShipSailsRoundAnIslandWithRoomToSpare) {
    engine.Spawn(R"({"BoxCollider": {"size": [600, 4, 200]}})");
    const std::vector<Vec3> path = Path({0, 0, -500}, {0, 300, 500});
    ASSERT_GE(path.size(), 3U);
    EXPECT_LE(path.size(), 6U);
    // The goal was 300 up, but the path ends on the sea.
    EXPECT_LT(distance(path.back(), {0, 0, 500}), graph.cellSize);
    for (size_t i = 1; i < path.size(); ++i) {
        for (float t = 0; t <= 1; t += 0.01F) {
            // A sphere of 20 centred at 20.5 clears the sea by 0.5, so only the island can touch
            // it.
            ASSERT_FALSE(Physics::Get().CheckSphere(Lerp(path[i - 1], path[i], t) + kUp * 20.5F, 20));
            ASSERT_FALSE(Physics::Get().CheckSphere(Lerp(path[i - 1], path[i], t) + kUp, 0));
        }
    }
}

TEST_F(Navigation, AGoalBeyondTheLandLeadsToTheShore) {
    engine.Spawn(R"({"BoxCollider": {"size": [9000, 50, 200]}})");
    const Vec3 end = Path({0, 0, -800}, {400, 0, 800}).back();
    EXPECT_NEAR(end.x, 400, graph.cellSize);
    // The land is 200 deep, so its near shore lies at -100.
    EXPECT_NEAR(end.z, -100 - graph.clearance, graph.cellSize);
}

TEST_F(Navigation, ThereIsNoPathOnDryLand) {
    engine.Spawn(R"({"PlaneCollider": {}, "position": [0, 10, 0]})");
    EXPECT_TRUE(Path({}, {500, 0, 0}).empty());
}

TEST_F(Navigation, RandomPointsStayWithinTheStepsAllowed) {
    const std::vector<NavGraph::Node> nodes = graph.Reachable(graph.Nearest({20, 99, 20}).value(), 3);
    // Three steps to either side and the middle make seven nodes each way, corners included.
    EXPECT_EQ(nodes.size(), 7U * 7U);
    for (const Vec3& point : graph.RandomPoints(nodes, 50)) {
        EXPECT_LE(std::max(std::abs(point.x - 20), std::abs(point.z - 20)), 3.5F * graph.cellSize);
    }
}

}  // namespace
}  // namespace vantoria
