/*
 * Lays a square of cells over the world, asks `isOpen` once for each cell while it is built, and
 * answers from those stored results afterwards. `Nearest` turns a point in the world into a node,
 * which `FindPath`, `Reachable` and `IsClear` then take, and `Position` turns a node back into a
 * point. `FindPath` and `Reachable` spread through `ForEachNeighbour`, so both keep to the same
 * rule about corners.
 */
#include "engine/nav/nav_grid.h"

#include <limits>
#include <queue>

namespace vantoria {
namespace {

constexpr float kUnreached = std::numeric_limits<float>::infinity();

}  // namespace

// The cells' centres lie evenly about `center`: 3 cells of 40 stand at -40, 0 and 40 from it.
// `firstCell` must be set before the body runs, as `Position` builds on it.
NavGrid::NavGrid(Vec3 center, int cellsAcross, float cellSize, const std::function<bool(Vec3)>& isOpen)
    : across(cellsAcross),
      cellSize(cellSize),
      firstCell(center - Vec3{1, 0, 1} * (cellSize * static_cast<float>(cellsAcross - 1) / 2)) {
    for (Node node = 0; node < across * across; ++node) open.push_back(isOpen(Position(node)));
}

Vec3 NavGrid::Position(Node node) const {
    const Vec2 offset = Vec2{CellOf(node)} * cellSize;
    return firstCell + Vec3{offset.x, 0, offset.y};
}

bool NavGrid::IsOpen(glm::ivec2 cell) const {
    // The bounds come first, as an x past the end of a row would otherwise give a node of the next
    // row.
    return cell.x >= 0 && cell.y >= 0 && cell.x < across && cell.y < across && open[NodeAt(cell)];
}

template <class Visit>
void NavGrid::ForEachNeighbour(Node node, Visit visit) const {
    const glm::ivec2 cell = CellOf(node);
    for (int z = cell.y - 1; z <= cell.y + 1; ++z) {
        for (int x = cell.x - 1; x <= cell.x + 1; ++x) {
            const bool passable = IsOpen({x, z}) && IsOpen({x, cell.y}) && IsOpen({cell.x, z});
            if (passable && NodeAt({x, z}) != node) visit(NodeAt({x, z}));
        }
    }
}

std::optional<NavGrid::Node> NavGrid::Nearest(Vec3 point) const {
    const Vec2 place = Vec2{point.x - firstCell.x, point.z - firstCell.z} / cellSize;
    // A point outside the square is drawn to its edge before the rounding, so `under` is always a
    // cell of the grid.
    const glm::ivec2 under{glm::round(glm::clamp(place, 0.0F, static_cast<float>(across - 1)))};
    if (IsOpen(under)) return NodeAt(under);

    std::optional<Node> nearest;
    float least = kUnreached;
    for (Node node = 0; node < across * across; ++node) {
        const float away = open[node] ? distance(Vec2{CellOf(node)}, place) : kUnreached;
        if (away >= least) continue;
        least = away;
        nearest = node;
    }
    return nearest;
}

std::vector<NavGrid::Node> NavGrid::Reachable(Node from, int steps) const {
    std::vector<Node> nodes = {from};
    std::vector<bool> seen(open.size());
    seen[from] = true;
    size_t next = 0;
    for (int step = 0; step < steps && next < nodes.size(); ++step) {
        // `nodes` is also the queue. The end of the ring is fixed before the loop, so the nodes
        // found meanwhile wait for the next step.
        for (const size_t ringEnd = nodes.size(); next < ringEnd; ++next) {
            ForEachNeighbour(nodes[next], [&](Node neighbour) {
                if (!seen[neighbour]) nodes.push_back(neighbour);
                seen[neighbour] = true;
            });
        }
    }
    return nodes;
}

std::vector<NavGrid::Node> NavGrid::FindPath(Node from, Node to) const {
    using Candidate = std::pair<float, Node>;  // With the least length that a way through it can have.
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> frontier;
    std::vector<float> lengths(open.size(), kUnreached);
    std::vector<Node> before(open.size());
    std::vector<bool> settled(open.size());
    lengths[from] = 0;
    frontier.emplace(0, from);

    Node nearest = from;
    while (!frontier.empty() && nearest != to) {
        const Node node = frontier.top().second;
        frontier.pop();
        // A node can be queued several times, each time with a shorter length; the entries left
        // over are skipped here.
        if (settled[node]) continue;
        settled[node] = true;
        // Reaching `to` ends the loop. If the frontier runs dry first, `nearest` is the closest
        // node that was reached.
        if (Distance(node, to) < Distance(nearest, to)) nearest = node;
        ForEachNeighbour(node, [&](Node neighbour) {
            const float length = lengths[node] + Distance(node, neighbour);
            if (settled[neighbour] || length >= lengths[neighbour]) return;
            lengths[neighbour] = length;
            before[neighbour] = node;
            frontier.emplace(length + Distance(neighbour, to), neighbour);
        });
    }

    std::vector<Node> path = {nearest};
    while (path.back() != from) path.push_back(before[path.back()]);
    std::ranges::reverse(path);
    return path;
}

bool NavGrid::IsClear(Node from, Node to) const {
    constexpr float kSamplesPerCell = 4;
    // A distance of 3 cells gives 12 samples, of which 1 to 11 are tested; the two end cells are
    // not.
    const int samples = static_cast<int>(Distance(from, to) * kSamplesPerCell);
    for (int i = 1; i < samples; ++i) {
        const Vec2 place =
            Lerp(Vec2{CellOf(from)}, Vec2{CellOf(to)}, static_cast<float>(i) / static_cast<float>(samples));
        if (!IsOpen(glm::ivec2{glm::round(place)})) return false;
    }
    return true;
}

}  // namespace vantoria
