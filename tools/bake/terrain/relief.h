#pragma once

#include "bake/recipe.h"
#include "bake/terrain/grid.h"

namespace vantoria::bake::terrain {

// Builds the lie of the land from a background's "relief" layers, and keeps the middle low enough to fight over.
Grid ShapeRelief(const Recipe& background);

// Levels the background's "pads", where ground units and towns stand.
Grid WithPads(Grid relief, const Recipe& background);

}  // namespace vantoria::bake::terrain
