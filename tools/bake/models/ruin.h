#pragma once

#include "bake/models/mesh.h"

namespace vantoria::bake::models {

// Buckles a mesh by up to `dent` units and burns its paint to patches of soot, rust and embers.
void Ruin(Mesh& mesh, float dent);

}  // namespace vantoria::bake::models
