#pragma once

#include <vector>

#include "engine/core/math.h"

namespace vantoria {

// Ground as a grid of heights. Each cell is two triangles, split along the diagonal from (x, z) to (x + 1, z + 1).
struct HeightField {
    int columns = 0;  // Samples along x.
    int rows = 0;     // Samples along z.
    float cellSize = 1;
    Vec2 origin;                 // Where sample (0, 0) lies, in x and z.
    bool repeats = false;        // Tiles without end: sample `columns` is sample 0 again.
    std::vector<float> heights;  // Row after row.

    // Beyond the edge of a field that does not repeat, these give the height at the edge.
    float Sample(int x, int z) const;
    Vec3 Corner(int x, int z) const;
    float HeightAt(float x, float z) const;
};

}  // namespace vantoria
