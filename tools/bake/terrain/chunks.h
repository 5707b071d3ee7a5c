#pragma once

#include "bake/models/model.h"
#include "bake/terrain/facets.h"

namespace vantoria::bake::terrain {

// What the land looks like from afar.
struct FarChunks {
    float cellSize = 0;         // None when 0.
    float fartherCellSize = 0;  // For a copy coarser still; none when 0.
    Facets keptWhole;           // Drawn as they are at any range, such as landmarks.
};

// Squares 768 units wide. A camera sees only part of the one it is in and of those beside it, and a software rasteriser
// shades every vertex of what is drawn: smaller squares waste less. The game joins neighbours in sight into one call.
inline constexpr int kChunksAcross = 16;

// Cuts facets into `across` by `across` squares that the game can skip one by one: a node "<name>_<x>_<z>" for each
// that holds any. The gloss channel carries the skyline. With a cell size, each square also gets a coarser node
// "<name>_<x>_<z>_far" for the game to draw far away, and with a farther cell size "<name>_<x>_<z>_farther" for the
// farthest land.
void AddChunks(models::Model& model, const std::string& name, const Facets& facets, const FarChunks& far = {},
               int across = kChunksAcross);

// The same surface with fewer facets: the corners within one cell of a grid over the ground meet at the highest.
// Corners on the rim stay where they are, so that the result meets a neighbour of either kind without a crack.
Facets Coarsened(const Facets& facets, float cellSize);

// All facets as one mesh.
models::Mesh FlatMesh(const Facets& facets);

}  // namespace vantoria::bake::terrain
