#pragma once

#include "bake/recipe.h"
#include "bake/terrain/grid.h"

namespace vantoria::bake::terrain {

// The "hills" layer: islands, mesas, spires or volcanoes, placed by hand and scattered over the far land.
void RaiseHills(Grid& relief, const Recipe& layer);

}  // namespace vantoria::bake::terrain
