#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace vantoria::bake::terrain {

// The Delaunay triangles of distinct points within 10,000 of the origin, as counter-clockwise index triples.
// Whole coordinates keep every test exact. It is fastest when neighbours in the list are neighbours on the ground.
std::vector<std::array<int, 3>> Triangulate(std::vector<glm::ivec2> points);

}  // namespace vantoria::bake::terrain
