#pragma once

#include "engine/render/bitmap.h"

namespace vantoria {

// Every Shape side by side: the blend from edge to core colour in red, and the coverage in green.
Bitmap PaintEffectShapes();

}  // namespace vantoria
