#pragma once

#include "battle/director/gm.h"
#include "engine/core/time.h"

namespace vantoria {

// In a battle the director has the last word on the clock, as it may be paused or over.
inline void SetClock(float scale) {
    if (GM::ins) {
        GM::ins->SetTimeScale(scale);
    } else {
        Time::SetTimeScale(scale);
    }
}

}  // namespace vantoria
