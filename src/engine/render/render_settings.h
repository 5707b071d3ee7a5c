#pragma once

#include "engine/core/math.h"

namespace vantoria {

template <class T>
class Type;

// The air and the light that all shaders share. Colours are as they look on the screen, and may go above 1.
// The defaults are a fair day.
struct RenderSettings {
    // Those of the running game. An Environment component sets them from a scene.
    static RenderSettings& Get();
    static void Describe(Type<RenderSettings>& type);

    Color fogColor{0.64F, 0.85F, 0.96F};  // Also the sky at the horizon.
    float fogDensity = 0.00018F;
    Color ambientSky{0.48F, 0.57F, 0.7F};
    Color ambientGround{0.29F, 0.41F, 0.5F};
    Color rim{0.76F, 0.83F, 0.89F};  // Light on the outline of things.

    Color zenith{0.08F, 0.36F, 0.82F};
    Color midSky{0.2F, 0.61F, 0.94F};
    Color sunGlow{0.6F, 0.56F, 0.41F};
    Vec3 toSun{-0.38F, 0.18F, 0.9F};  // Where the sun is seen, which need not be where the light comes from.
    Color cloudLit{1.19F, 1.15F, 1.07F};
    Color cloudShade{0.58F, 0.71F, 0.9F};

    // The key light while no Light is enabled.
    Color light{1.05F, 0.97F, 0.83F};
    Vec3 toLight{-0.62F, 0.77F, -0.17F};
};

}  // namespace vantoria
