#pragma once

#include "bake/recipe.h"

namespace vantoria::bake::terrain {

// Repeating textures for endless surfaces: the slope in red and green, and a soft value in blue.
void SaveWaves(const std::filesystem::path& file, const Recipe& recipe);
void SaveBillows(const std::filesystem::path& file, const Recipe& recipe);

}  // namespace vantoria::bake::terrain
