/*
 * Builds a Delaunay triangulation by adding one point at a time. For each point, CarveHole walks
 * to the triangle around it, marks the connected triangles whose circles hold the point and lists
 * the hole's rim; FillHole then joins that rim to the point. Carved triangles stay in the list, so
 * that indices remain valid, and WithoutFrame leaves them out at the end. The two steps share
 * `rim`, which is refilled for each point, so they must run in turn.
 */
#include "bake/terrain/delaunay.h"

#include <algorithm>
#include <cstdint>

namespace vantoria::bake::terrain {
namespace {

// Must lie beyond all points, or Locate would walk off the frame. With points within 10,000, the
// differences in CircleHolds stay within 22,000 on each axis and its sum below 2.9e18, which fits
// 64 bits.
constexpr int kFrameReach = 12000;
constexpr int kNone = -1;

int64_t Cross(glm::ivec2 a, glm::ivec2 b) {
    return int64_t{a.x} * b.y - int64_t{a.y} * b.x;
}

int64_t SquaredLength(glm::ivec2 a) {
    return int64_t{a.x} * a.x + int64_t{a.y} * a.y;
}

// Adds points one at a time inside a square frame, re-joining the triangles whose circles hold each new point.
class Triangulation {
public:
    // `points` is declared before `count`, so it is already filled when its size is read, and does
    // not yet hold the frame's corners.
    explicit Triangulation(std::vector<glm::ivec2> given) : points(std::move(given)), count(int(points.size())) {
        for (const glm::ivec2& corner : {glm::ivec2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
            points.push_back(corner * kFrameReach);
        }
        triangles.push_back({{count, count + 1, count + 2}, {kNone, kNone, 1}});
        triangles.push_back({{count, count + 2, count + 3}, {0, kNone, kNone}});
        fanFrom.resize(points.size());
        for (int point = 0; point < count; ++point) {
            CarveHole(point);
            FillHole(point);
        }
    }

    std::vector<std::array<int, 3>> WithoutFrame() const {
        std::vector<std::array<int, 3>> kept;
        for (const Triangle& triangle : triangles) {
            if (!triangle.carved && std::ranges::max(triangle.corners) < count) kept.push_back(triangle.corners);
        }
        return kept;
    }

private:
    // Edge i runs from corner i to the next corner.
    struct Triangle {
        std::array<int, 3> corners;
        std::array<int, 3> across;
        bool carved = false;
    };
    struct RimEdge {
        int from, to, outside;
    };

    // Walks from the newest triangle, which is not carved yet, across any edge that has the point
    // on its outer side. A point on an edge counts as inside.
    int Locate(glm::ivec2 point) const {
        int current = int(triangles.size()) - 1;
        for (int edge = 0; edge < 3;) {
            const Triangle& triangle = triangles[current];
            const glm::ivec2 from = points[triangle.corners[edge]];
            const bool beyond = Cross(points[triangle.corners[(edge + 1) % 3]] - from, point - from) < 0;
            if (beyond) current = triangle.across[edge];
            edge = beyond ? 0 : edge + 1;
        }
        return current;
    }

    // Needs counter-clockwise corners. For (0, 0), (2, 0), (0, 2), the point (1, 1) gives 8 and is
    // held; (2, 2) lies on the circle, gives 0 and is not.
    bool CircleHolds(const Triangle& triangle, glm::ivec2 point) const {
        const glm::ivec2 a = points[triangle.corners[0]] - point;
        const glm::ivec2 b = points[triangle.corners[1]] - point;
        const glm::ivec2 c = points[triangle.corners[2]] - point;
        return SquaredLength(a) * Cross(b, c) + SquaredLength(b) * Cross(c, a) + SquaredLength(c) * Cross(a, b) > 0;
    }

    void CarveHole(int point) {
        rim.clear();
        hole.assign(1, Locate(points[point]));
        triangles[hole[0]].carved = true;
        for (size_t next = 0; next < hole.size(); ++next) {
            const Triangle& triangle = triangles[hole[next]];
            for (int edge = 0; edge < 3; ++edge) {
                const int other = triangle.across[edge];
                if (other != kNone && triangles[other].carved) continue;
                if (other != kNone && CircleHolds(triangles[other], points[point])) {
                    triangles[other].carved = true;
                    hole.push_back(other);
                } else {
                    rim.push_back({triangle.corners[edge], triangle.corners[(edge + 1) % 3], other});
                }
            }
        }
    }

    void FillHole(int point) {
        for (const RimEdge& edge : rim) {
            fanFrom[edge.from] = int(triangles.size());
            triangles.push_back({{edge.from, edge.to, point}, {edge.outside, kNone, kNone}});
            if (edge.outside == kNone) continue;
            // Looked up after push_back, which may move the triangles. The neighbour runs along
            // the shared edge the other way, so its own edge starts at `to`.
            Triangle& outside = triangles[edge.outside];
            outside.across[std::ranges::find(outside.corners, edge.to) - outside.corners.begin()] = fanFrom[edge.from];
        }
        // A second pass, because the triangle that starts at `to` may not have existed yet during
        // the first.
        for (const RimEdge& edge : rim) {
            triangles[fanFrom[edge.from]].across[1] = fanFrom[edge.to];
            triangles[fanFrom[edge.to]].across[2] = fanFrom[edge.from];
        }
    }

    std::vector<glm::ivec2> points;
    int count;
    std::vector<Triangle> triangles;
    std::vector<int> hole;
    std::vector<RimEdge> rim;
    std::vector<int> fanFrom;  // For each point on the rim, the new triangle whose rim edge starts there.
};

}  // namespace

std::vector<std::array<int, 3>> Triangulate(std::vector<glm::ivec2> points) {
    return Triangulation(std::move(points)).WithoutFrame();
}

}  // namespace vantoria::bake::terrain
