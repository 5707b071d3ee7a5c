#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/math.h"

namespace vantoria::bake::terrain {

// Writes a PNG whose pixels come from `colorAt(x, y)`, rows from the top, channels from 0 to 1.
void SavePicture(const std::filesystem::path& file, int width, int height,
                 const std::function<Vec3(int, int)>& colorAt);

}  // namespace vantoria::bake::terrain
