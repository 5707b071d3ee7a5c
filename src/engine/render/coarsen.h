#pragma once

#include "engine/render/mesh.h"

namespace vantoria {

// The same shape without the details smaller than a cell: the corners within each cell of a grid meet at their middle,
// and the triangles that this closes up are dropped. The rest keep their paint and their normals.
Geometry Coarsen(const Geometry& geometry, float cellSize);

}  // namespace vantoria
