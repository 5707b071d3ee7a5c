#pragma once

#include <cstdint>

#include "bake/models/mesh.h"

namespace vantoria::bake::models {

// Where the camera stands, in degrees from dead ahead of the model, and the picture's size.
struct Shot {
    float yaw, elevation;
    int width, height;
};

// Photographs a mesh under studio light, filling the frame, on a transparent ground: RGBA rows from the top, with
// straight alpha. It is drawn in software, so a bake needs no graphics driver and gives the same bytes everywhere.
std::vector<std::uint8_t> Photograph(const Mesh& mesh, const Shot& shot);

}  // namespace vantoria::bake::models
