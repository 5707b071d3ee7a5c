/*
 * Drives the look and sound of a plane's engines from values the caller passes in each step. Boost
 * eases a flame's brightness and length, while SpeedFx sets the wind straight from the speed and
 * eases the afterburner's roar. Both pick up their drawables in OnCreate and do without one that
 * is absent.
 */
#include "combat/flight/engine_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/render/drawable.h"
#include "engine/scene/type.h"

namespace vantoria {
namespace {

constexpr float kFlameEasing = 10;
constexpr float kWindVolumePerSpeed = 0.65F;
constexpr float kWindPitchPerSpeed = 0.4F;
constexpr float kLowestWindPitch = 0.5F;
constexpr float kHighestWindPitch = 1.1F;

}  // namespace

void Boost::Describe(Type<Boost>& type) {
    type.Field("ren_boost", &Boost::ren_boost);
}

void Boost::OnCreate() {
    if (!ren_boost) ren_boost = object().GetInChildren<Drawable>();
    // Only x is kept, so the flame is taken to be evenly scaled at rest.
    if (ren_boost) initScale = ren_boost->object().localScale().x;
}

void Boost::UpdateIt(float dt, float targetIntensity, float targetScale, float damp) {
    if (!ren_boost) return;
    boostIntensity = Lerp(boostIntensity, targetIntensity, dt * damp);
    Object& flame = ren_boost->object();
    // A rest scale of 2 and a target of 1.5 ease the flame towards (2, 3, 2).
    flame.SetLocalScale(Lerp(flame.localScale(), Vec3{1, targetScale, 1} * initScale, dt * kFlameEasing));
    ren_boost->material()->SetFloat("_Intensity", boostIntensity);
}

void SpeedFx::Describe(Type<SpeedFx>& type) {
    type.Field("as_wind", &SpeedFx::as_wind);
    type.Field("as_boost", &SpeedFx::as_boost);
}

void SpeedFx::OnCreate() {
    streaks = object().Get<Drawable>();
    if (streaks) streaks->material()->SetFloat("_speed", 0);
}

void SpeedFx::SetSpeed(float airFactor, float speed, float boostVolume, float boostPitch, float boostDamp, float dt) {
    if (as_wind) {
        // At speed 1 and an air factor of 1 the volume is 0.65 and the pitch 0.74.
        as_wind->volume = Clamp01(speed * kWindVolumePerSpeed * airFactor);
        as_wind->pitch = Lerp(kLowestWindPitch, kHighestWindPitch, speed * kWindPitchPerSpeed);
    }
    if (!as_boost) return;
    as_boost->volume = Lerp(as_boost->volume, boostVolume, boostDamp * dt);
    as_boost->pitch = Lerp(as_boost->pitch, boostPitch, boostDamp * dt);
    // The streaks come and go with the roar.
    if (streaks) streaks->material()->SetFloat("_speed", as_boost->volume);
}

}  // namespace vantoria
