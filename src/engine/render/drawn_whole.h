#pragma once

#include "engine/scene/routine.h"

namespace vantoria {

// For a screen that hides the scene while its new things reach the GPU: runs frame by frame until a drawn frame left
// nothing new out, or until frames are no longer drawn, since then nothing more would ever arrive.
Routine UntilDrawnWhole();

}  // namespace vantoria
