#pragma once

#include "bake/recipe.h"
#include "bake/terrain/grid.h"

namespace vantoria::bake::terrain {

// Builds the lie of the land from a background's "relief" layers, keeps the middle low enough to fight over, and
// levels its "pads".
Grid ShapeRelief(const Recipe& background);

}  // namespace vantoria::bake::terrain
