#pragma once

#include "bake/models/model.h"
#include "bake/recipe.h"

namespace vantoria::bake::terrain {

// Heaps of lumpy spheres about two units wide, as the nodes "cloud_<shape>_<level>"; level 0 is the finest.
// A vertex's colour is how open it lies to the light.
models::Model BuildClouds(const Recipe& recipe);

}  // namespace vantoria::bake::terrain
