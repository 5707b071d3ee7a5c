/*
 * Draws one random point from the nodes within kWanderCells of the node nearest to the position,
 * so that a unit is not sent where it cannot go.
 */
#include "combat/units/roamer.h"

#include "engine/nav/nav_graph.h"

namespace vantoria {
namespace {

constexpr int kWanderCells = 12;

}  // namespace

std::optional<Vec3> RandomPointNear(Vec3 position) {
    if (!NavGraph::active) return std::nullopt;
    NavGraph& graph = *NavGraph::active;
    const std::optional<NavGraph::Node> start = graph.Nearest(position);
    if (!start) return std::nullopt;
    const std::vector<Vec3> points = graph.RandomPoints(graph.Reachable(*start, kWanderCells), 1);
    // Empty also when the graph offers no point there.
    return points.empty() ? std::nullopt : std::optional(points.front());
}

}  // namespace vantoria
