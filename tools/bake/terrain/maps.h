#pragma once

#include "bake/recipe.h"
#include "bake/terrain/grid.h"

namespace vantoria::bake::terrain {

// How far each point is from the waterline: positive at sea, negative on land.
Grid ShoreDistances(const Grid& surface);

// A pixel a sample, the southern row first: red and green are the high and the low byte of (height + 256) * 32.
void SaveHeightMap(const std::filesystem::path& file, const Grid& surface);
// The same counts as two bytes each, the low one first, row after row as in the picture. The game reads these in a
// moment, where it would spend some 40 ms decoding the picture.
void SaveHeightSamples(const std::filesystem::path& file, const Grid& surface);

// What the sea shader reads, laid out like the height map: shallowness in red, sunlight between the clouds in green,
// and in blue the distance to the shore, from -16 to 48.
void SaveSeaChart(const std::filesystem::path& file, const Grid& shore);

// The contour map that stands for the area on the stage map.
void SaveAreaPicture(const std::filesystem::path& file, const Recipe& map, const Grid& relief, const Grid& shore);

}  // namespace vantoria::bake::terrain
