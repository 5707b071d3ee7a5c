/*
 * Finds ways over water around the scenery. The grid is scanned through the physics the first time
 * it is needed and then kept, so scenery that moves later is not noticed. Requests wait in a queue
 * that OnUpdate works off in order, and FindPath turns the grid's cells into a path with few
 * turns.
 */
#include "engine/nav/nav_graph.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"

namespace vantoria {

void NavGraph::Describe(Type<NavGraph>& type) {
    type.Field("size", &NavGraph::size);
    type.Field("cellSize", &NavGraph::cellSize);
    type.Field("clearance", &NavGraph::clearance);
    type.Check(&NavGraph::CheckAsset);
}

void NavGraph::CheckAsset(AssetCheck& check) const {
    constexpr float kMostCellsAcross = 400;  // More would hold up the game while it scans.
    // With cells of 0.5 the size may run from 0.5 to 200. A positive cellSize also keeps the
    // division in grid() sound.
    check.Require(cellSize > 0 && size >= cellSize && size <= kMostCellsAcross * cellSize,
                  "the size must be from 1 to {} cells", kMostCellsAcross);
}

void NavGraph::OnDisable() {
    // Another graph may have become the active one by now and must stay so.
    if (active == this) active = nullptr;
}

const NavGrid& NavGraph::grid() {
    if (!grid_) {
        // Rounds to whole cells: a size of 10 with cells of 3 gives 3 across.
        const int cellsAcross = std::max(1, RoundToInt(size / cellSize));
        grid_.emplace(object().position(), cellsAcross, cellSize, [this](Vec3 point) { return IsOpen(point); });
    }
    return *grid_;
}

// A ball resting just above the water finds cliffs and piers, and points around it find the flat beaches that it
// misses.
bool NavGraph::IsOpen(Vec3 point) const {
    constexpr LayerMask kScenery = 1;
    constexpr float kFreeboard = 0.25F;
    constexpr Vec3 kAround[] = {{0, 0, 0},       {1, 0, 0},        {-1, 0, 0},       {0, 0, 1},        {0, 0, -1},
                                {0.7F, 0, 0.7F}, {-0.7F, 0, 0.7F}, {0.7F, 0, -0.7F}, {-0.7F, 0, -0.7F}};
    Physics& physics = Physics::Get();
    const Vec3 surface = point + kUp * kFreeboard;
    // A radius of 0 tests a single point. The ring lies about one clearance away on all sides, as
    // 0.7 along both axes comes to 0.99.
    const auto isLand = [&](Vec3 side) { return physics.CheckSphere(surface + side * clearance, 0, kScenery); };
    const float ball = cellSize * 0.7F;  // Reaches the corners of the cell.
    // The ball is raised by its own radius, so its lowest point touches the surface: with cells of
    // 2 it has a radius of 1.4 and its centre 1.65 above the point.
    return std::ranges::none_of(kAround, isLand) && !physics.CheckSphere(surface + kUp * ball, ball, kScenery);
}

// Scatters each point within its cell, up to half a cell either way. A node can be picked more
// than once, and without nodes the list is empty.
std::vector<Vec3> NavGraph::RandomPoints(std::span<const Node> nodes, int count) {
    Random& random = Random::game();
    std::vector<Vec3> points;
    for (int i = 0; i < count && !nodes.empty(); ++i) {
        const Vec3 center = grid().Position(random.Pick(nodes));
        const Vec3 offset{random.Range(-0.5F, 0.5F), 0, random.Range(-0.5F, 0.5F)};
        points.push_back(center + offset * cellSize);
    }
    return points;
}

void NavGraph::RequestPath(const Tracked& owner, Vec3 from, Vec3 to, PathCallback callback) {
    requests.push_back({owner, from, to, std::move(callback)});
}

// One search a frame, so that a fleet that sets out together does not hold up the game.
void NavGraph::OnUpdate() {
    // Requests whose owner is gone are dropped first, so they do not use up a frame's search.
    std::erase_if(requests, [](const Request& request) { return !request.owner; });
    if (requests.empty()) return;
    // Taken off the queue before the callback runs, since that may call RequestPath and make the
    // vector grow.
    const Request request = std::move(requests.front());
    requests.erase(requests.begin());
    request.callback(FindPath(request.from, request.to));
}

std::vector<Vec3> NavGraph::FindPath(Vec3 from, Vec3 to) {
    const std::optional<Node> start = Nearest(from);
    // An empty path means that no open cell was found to start from.
    if (!start) return {};
    const std::vector<Node> nodes = grid().FindPath(*start, *Nearest(to));

    std::vector<Vec3> path = {from};
    Node lastTurn = *start;
    for (size_t i = 1; i + 1 < nodes.size(); ++i) {
        // Keeps a cell only when the one after it is out of sight from the last turn. For A, B, C,
        // D where A sees C but not D, B is skipped and C becomes a turn, giving from, C, D.
        if (grid().IsClear(lastTurn, nodes[i + 1])) continue;
        lastTurn = nodes[i];
        path.push_back(grid().Position(lastTurn));
    }
    // The path starts at the exact point asked for but ends at the centre of the last cell, not at
    // to itself.
    path.push_back(grid().Position(nodes.back()));
    return path;
}

}  // namespace vantoria
