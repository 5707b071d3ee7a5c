#pragma once

#include "bake/models/model.h"
#include "bake/models/palette.h"

namespace vantoria::bake::models {

// The hull, wing, lathe or other plain shape that a part describes; nothing when it describes none.
Model ReadShape(const Recipe& part, const Palette& palette);

}  // namespace vantoria::bake::models
