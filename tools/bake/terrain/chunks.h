#pragma once

#include "bake/models/model.h"
#include "bake/terrain/facets.h"

namespace vantoria::bake::terrain {

// Cuts facets into squares that the game can skip one by one: a node "<name>_<x>_<z>" for each that holds any.
// The gloss channel carries the skyline.
void AddChunks(models::Model& model, const std::string& name, const Facets& facets);

// All facets as one mesh.
models::Mesh FlatMesh(const Facets& facets);

}  // namespace vantoria::bake::terrain
