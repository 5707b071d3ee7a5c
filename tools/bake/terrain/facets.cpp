/*
 * Turns a height grid into a mesh of irregular facets, reads such a mesh back into a grid, and
 * shades facets by the land around them. FacetRelief scatters corners with CornerScatter, copies
 * those near the world's edges, triangulates the lot and keeps the triangles centred inside the
 * world. SurfaceHeights samples those facets, and BakeShade looks out over a height grid from each
 * facet for ground that hides the sky. The world repeats, so coordinates may run past its edge and
 * Grid wraps them.
 */
#include "bake/terrain/facets.h"

#include <algorithm>

#include "bake/terrain/delaunay.h"
#include "bake/terrain/noise.h"
#include "bake/triangle.h"

namespace vantoria::bake::terrain {
namespace {

// A power of two, since Cover keeps halving it, and a divisor of Grid::kSide, so that the patches
// tile the world.
constexpr int kLargestPatch = 16;  // In grid cells.
constexpr float kHiddenDepth = -3;
constexpr float kBattlefieldRadius = 2000;
constexpr float kOutskirtsRadius = 3400;
// For a usual patch of 4 cells, 48 units wide, that is 6.24 units; patches of 2 cells get a
// doubled share and so the same 6.24.
constexpr float kBendAllowed = 0.13F;  // As a share of a patch's width.
constexpr float kSeamMargin = 600;

// The battle's key light keeps to this bearing all day (see `SkyDome`), so the hills' shadows can be baked.
constexpr float kKeyLightBearing = glm::radians(128.F);

// Scatters the facets' corners: one in each patch of a quadtree that is split where the ground needs it.
class CornerScatter {
public:
    CornerScatter(const Grid& relief, float fineness) : relief(relief), fineness(fineness) {
        for (int z = 0; z < Grid::kSide; z += kLargestPatch) {
            for (int x = 0; x < Grid::kSide; x += kLargestPatch) Cover(x, z, kLargestPatch);
        }
    }

    std::vector<glm::ivec2> corners;

private:
    void Cover(int x, int z, int cells) {
        if (NeedsSplit(x, z, cells)) {
            const int half = cells / 2;
            for (int quarter = 0; quarter < 4; ++quarter) Cover(x + quarter % 2 * half, z + quarter / 2 * half, half);
            return;
        }
        // Keeps the corner 15% off the patch's sides. Even patches of 12 units then leave 3.6
        // units between neighbours' corners, which stay distinct when rounded down, as Triangulate
        // needs.
        const Vec2 jitter = Vec2(Hash(x, z, 1), Hash(x, z, 2)) * 0.7F + 0.15F;
        corners.emplace_back(glm::floor(Grid::Position(x, z) + jitter * (Grid::kCell * float(cells))));
    }

    bool NeedsSplit(int x, int z, int cells) const {
        if (cells == 1) return false;
        const auto [lowest, highest] = HeightRange(x, z, cells);
        if (highest < kHiddenDepth) return false;
        const int usual = UsualPatch(Grid::Position(x, z));
        // Above the usual size a patch splits and below it stops. At that size shore and bend
        // decide, which normally allows one further halving.
        if (cells != usual) return cells > usual;
        const bool onShore = lowest < 0 && usual > 2;
        const float allowed = (usual == 2 ? 2 : 1) * kBendAllowed / std::min(fineness, 1.F);
        return onShore || Bend(x, z, cells) > allowed * Grid::kCell * float(cells);
    }

    int UsualPatch(Vec2 point) const {
        const float distance = glm::length(point);
        if (distance < kBattlefieldRadius) return 2;
        // A fineness of 1.5 moves the outskirts out to 5100; at 0.5 they would end at 1700, inside
        // the battlefield, and so drop out.
        return distance < kOutskirtsRadius * fineness ? 4 : 8;
    }

    // Looks a little beyond the patch, so that the sea bed beside a shore is as fine as the shore.
    std::pair<float, float> HeightRange(int x, int z, int cells) const {
        float lowest = relief.At(x, z);
        float highest = lowest;
        const int margin = cells / 2;
        for (int j = -margin; j <= cells + margin; ++j) {
            for (int i = -margin; i <= cells + margin; ++i) {
                lowest = std::min(lowest, relief.At(x + i, z + j));
                highest = std::max(highest, relief.At(x + i, z + j));
            }
        }
        return {lowest, highest};
    }

    // How far the ground strays from a sheet stretched between the patch's corners.
    float Bend(int x, int z, int cells) const {
        float bend = 0;
        for (int j = 0; j <= cells; ++j) {
            const float along = float(j) / float(cells);
            const float west = glm::mix(relief.At(x, z), relief.At(x, z + cells), along);
            const float east = glm::mix(relief.At(x + cells, z), relief.At(x + cells, z + cells), along);
            for (int i = 0; i <= cells; ++i) {
                const float sheet = glm::mix(west, east, float(i) / float(cells));
                bend = std::max(bend, std::abs(relief.At(x + i, z + j) - sheet));
            }
        }
        return bend;
    }

    const Grid& relief;
    float fineness;
};

// With copies of the far side beyond each edge, the triangles that cross the edge agree on both sides of it.
void AddSeamCopies(std::vector<glm::ivec2>& corners) {
    constexpr int kSize = static_cast<int>(kWorldSize);
    for (int axis = 0; axis < 2; ++axis) {
        // Taken once for both sides: a copy made at 6288 from -6000 would otherwise be copied back
        // onto its original. The second axis does include the first one's copies, which fills in
        // the corners of the world.
        const size_t count = corners.size();
        for (const int side : {-1, 1}) {
            for (size_t i = 0; i < count; ++i) {
                glm::ivec2 copy = corners[i];
                if (float(copy[axis] * side) < kWorldSize / 2 - kSeamMargin) continue;
                copy[axis] -= side * kSize;
                corners.push_back(copy);
            }
        }
    }
}

// Compares the sum of three corners with three times half the world's width, 18432, so that
// nothing is rounded. The upper limit is excluded, so of two triangles exactly a world apart just
// one is kept.
bool IsInsideWorld(glm::ivec2 cornerSum) {
    constexpr int kLimit = 3 * static_cast<int>(kWorldSize) / 2;
    return cornerSum.x >= -kLimit && cornerSum.x < kLimit && cornerSum.y >= -kLimit && cornerSum.y < kLimit;
}

// The sine of the angle up to the highest ground in one direction.
float SkylineToward(const Grid& surface, Vec3 from, float bearing, float reach, float stride) {
    const Vec2 direction(std::sin(bearing), std::cos(bearing));
    float slope = 0;
    // Steps grow with distance: a reach of 300 and a stride of 1.9 look at about 20, 38, 72, 137
    // and 261 units. The stride must be above 1 or the loop would not end. Ground that rises less
    // than 2 units does not count.
    for (float distance = 20; distance < reach; distance *= stride) {
        slope = std::max(slope, (surface.Sample(Flat(from) + direction * distance) - from.y - 2) / distance);
    }
    return slope / std::sqrt(1 + slope * slope);
}

}  // namespace

Facets FacetRelief(const Grid& relief, float fineness) {
    std::vector<glm::ivec2> corners = CornerScatter(relief, fineness).corners;
    AddSeamCopies(corners);
    const auto lift = [&](int index) {
        return Vec3(corners[index].x, relief.Sample(corners[index]), corners[index].y);
    };
    Facets ground;
    for (const auto [a, b, c] : Triangulate(corners)) {
        // Counter-clockwise in x and z gives a normal that points down when y is up, so two
        // corners are swapped to turn it upward.
        if (IsInsideWorld(corners[a] + corners[b] + corners[c])) ground.push_back({{lift(a), lift(c), lift(b)}});
    }
    return ground;
}

Grid SurfaceHeights(const Facets& ground) {
    // Lets a sample on a shared edge count as covered when rounding puts a share just below 0. A
    // sample that no facet covers keeps height 0.
    constexpr float kOnEdge = -1e-4F;
    Grid surface;
    for (const Facet& facet : ground) {
        const Vec2 a = Flat(facet.corners[0]), b = Flat(facet.corners[1]), c = Flat(facet.corners[2]);
        const Vec3 heights(facet.corners[0].y, facet.corners[1].y, facet.corners[2].y);
        const float whole = DoubleArea(a, b, c);
        surface.Change(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)), [&](Vec2 point, float& height) {
            const Vec3 shares = CornerWeights(point, a, b, c) / whole;
            if (std::min({shares.x, shares.y, shares.z}) >= kOnEdge) height = glm::dot(shares, heights);
        });
    }
    return surface;
}

void BakeShade(Facets& facets, const Grid& surface) {
    constexpr int kDirections = 6;
    constexpr float kShadeInHollows = 0.7F;
    for (Facet& facet : facets) {
        const Vec3 centre = facet.centre();
        facet.skyline = SkylineToward(surface, centre, kKeyLightBearing, 1400, 1.22F);
        float hidden = 0;
        for (int i = 0; i < kDirections; ++i) {
            hidden += SkylineToward(surface, centre, glm::radians(360.F / kDirections * float(i)), 300, 1.9F);
        }
        // Multiplies, so openness set earlier is kept and a second call would darken again. A mean
        // of 0.5 over the six directions leaves 65%.
        facet.open *= 1 - kShadeInHollows * hidden / kDirections;
    }
}

}  // namespace vantoria::bake::terrain
