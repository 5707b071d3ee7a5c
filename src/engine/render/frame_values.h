#pragma once

#include <span>

#include "engine/render/render_settings.h"
#include "engine/render/view.h"

namespace vantoria {

class Light;

// What every shader knows about the frame. The layout mirrors the Frame block of shaders/common.glsl.
struct FrameValues {
    FrameValues(const View& view, const RenderSettings& settings, std::span<Light* const> lights, float time);

    // Fits the shadow map around a sphere, as seen from the light.
    void AimShadows(const Sphere& sphere);

    // The screen colour of white smoke.
    Vec3 Daylight() const;

    Mat4 viewProjection;
    Mat4 toShadow;
    Vec3 eye;
    float time;
    Vec3 toLight;
    float fogDensity;
    Vec3 toSun;
    float pixelSize;
    Vec4 cameraRight, cameraUp;
    Vec4 light, skyFill, groundFill, rim, zenith, midSky, horizon, sunGlow, cloudLit, cloudShade;
};

}  // namespace vantoria
