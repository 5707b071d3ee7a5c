#pragma once

#include <array>
#include <vector>

#include "bake/terrain/grid.h"

namespace vantoria::bake::terrain {

// A flat-shaded triangle of the ground or of something that stands on it.
struct Facet {
    std::array<Vec3, 3> corners;
    Vec3 color{1};      // Linear.
    float glow = 0;     // 1 shows the colour unlit.
    float open = 1;     // How much of the sky it sees.
    float skyline = 0;  // The sine of the height that the key light needs to clear the hills.

    Vec3 centre() const { return (corners[0] + corners[1] + corners[2]) / 3.F; }
    Vec3 normal() const { return glm::normalize(Span()); }
    float area() const { return glm::length(Span()) / 2; }

private:
    Vec3 Span() const { return glm::cross(corners[1] - corners[0], corners[2] - corners[0]); }
};

using Facets = std::vector<Facet>;

// Covers the relief with irregular triangles: small where battles are fought and where the ground bends, large
// elsewhere. `fineness` above 1 spends more triangles on the far land.
Facets FacetRelief(const Grid& relief, float fineness);

// The heights of the faceted surface, which is what the game collides with.
Grid SurfaceHeights(const Facets& ground);

// Works out each facet's `open` and `skyline` from the hills around it.
void BakeShade(Facets& facets, const Grid& surface);

}  // namespace vantoria::bake::terrain
