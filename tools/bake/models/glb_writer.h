#pragma once

#include <string>

#include "bake/models/model.h"

namespace vantoria::bake::models {

// The bytes of a binary glTF file with the model as its one root node. glTF is right-handed, so x is mirrored here and
// mirrored back by the game. COLOR_0 holds the colour and the gloss, TEXCOORD_0 the glow and the openness to light.
std::string EncodeGlb(const Model& model);

}  // namespace vantoria::bake::models
