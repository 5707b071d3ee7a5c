/*
 * Gathers the camera, the settings' colours and the scene's lights into one block of shader
 * values. Colours are squared on the way in, so that they add up as light does, and Daylight takes
 * the root on the way out. The constructor gives toShadow no value: AimShadows fills it in later,
 * using the toLight chosen here.
 */
#include "engine/render/frame_values.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/light.h"

namespace vantoria {
namespace {

// Lighting is done with a gamma of 2, which a square root undoes cheaply.
Vec4 Linear(Color color) {
    return color.rgba() * color.rgba();
}

}  // namespace

FrameValues::FrameValues(const View& view, const RenderSettings& settings, std::span<Light* const> lights, float time)
    : viewProjection(view.viewProjection),
      eye(view.eye),
      time(time),
      toLight(Normalized(settings.toLight)),
      fogDensity(settings.fogDensity),
      toSun(Normalized(settings.toSun)),
      pixelSize(view.pixelSize),
      cameraRight(view.right, 0),
      cameraUp(view.up, 0),
      light(Linear(settings.light)),
      skyFill(Linear(settings.ambientSky)),
      groundFill(Linear(settings.ambientGround)),
      rim(Linear(settings.rim)),
      zenith(Linear(settings.zenith)),
      midSky(Linear(settings.midSky)),
      horizon(Linear(settings.fogColor)),
      sunGlow(Linear(settings.sunGlow)),
      cloudLit(Linear(settings.cloudLit)),
      cloudShade(Linear(settings.cloudShade)) {
    if (lights.empty()) return;
    light = Vec4(0);
    Vec3 pull(0);
    for (const Light* source : lights) {
        const Vec4 shine = Linear(source->color) * source->intensity;
        light += shine;
        // Brighter lights pull harder: a shine of length 3 outweighs one of length 1 three to one.
        pull -= source->object().forward() * length(Vec3(shine));
    }
    // Lights that cancel out leave no direction to normalise, so the settings' one stays.
    if (SqrLength(pull) > 0) toLight = glm::normalize(pull);
}

Vec3 FrameValues::Daylight() const {
    constexpr float kShareOfKeyLight = 0.75F;
    constexpr float kDarkest = 0.2F;
    return glm::sqrt(glm::clamp(Vec3(skyFill + light * kShareOfKeyLight), kDarkest, 1.0F));
}

void FrameValues::AimShadows(const Sphere& sphere) {
    const float reach = sphere.radius;
    // The box is twice as deep as it is wide, so casters up to a radius outside the sphere still
    // count.
    toShadow = glm::ortho(-reach, reach, -reach, reach, -2 * reach, 2 * reach) *
               inverse(Compose(sphere.center, LookRotation(-toLight), Vec3(1)));
}

}  // namespace vantoria
