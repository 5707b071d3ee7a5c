#pragma once

#include <optional>
#include <string_view>

#include "bake/models/mesh.h"

namespace vantoria::bake::models {

// Reads a region from conditions separated by commas, such as "y > 0, 2.8 < x + 0.3z < 3.1" or "disc xz 2.5 -1.7 0.5"
// (two axes, the centre on them, the radius). Discs are shrunk by `discScale`. Empty when the text makes no sense.
std::optional<Region> ParseRegion(std::string_view text, float discScale = 1);

}  // namespace vantoria::bake::models
