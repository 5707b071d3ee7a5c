/*
 * Works out the 3D view's scale from the requested resolution and the quality factor.
 */
#include "engine/device/screen.h"

namespace vantoria {

void Screen::SetResolution(int width, int height) {
    const Vec2 share = Vec2(width, height) / Vec2(nativeResolution());
    // For 960x720 on a 1920x1080 display the shares are 0.5 and 0.67, and 0.67 is kept.
    resolutionScale = std::max(share.x, share.y);
}

float Screen::renderScale() const {
    constexpr float kSmallest = 0.1F;
    return std::clamp(resolutionScale * qualityScale, kSmallest, 1.0F);
}

}  // namespace vantoria
