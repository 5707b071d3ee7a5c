#pragma once

#include "bake/recipe.h"
#include "bake/terrain/facets.h"

namespace vantoria::bake::terrain {

// A list of colours, as linear light.
std::vector<Vec3> ReadPalette(const Recipe& colors);

// The colour that lies `along` (0 to 1) a palette.
Vec3 Blend(const std::vector<Vec3>& palette, float along);

// Colours the ground by a background's "paint" rules. The last rule that holds wins.
void PaintGround(Facets& ground, const Recipe& background);

}  // namespace vantoria::bake::terrain
