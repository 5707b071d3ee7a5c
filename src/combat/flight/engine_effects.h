#pragma once

#include "engine/scene/component.h"

namespace vantoria {

class AudioSource;
class Drawable;

// One engine's flame, which burns along its local y.
class Boost : public Component {
public:
    Ref<Drawable> ren_boost;

    static void Describe(Type<Boost>& type);
    void UpdateIt(float dt, float targetIntensity, float targetScale, float damp);

private:
    void OnCreate() override;

    float boostIntensity = 0;
    float initScale = 1;
};

// The rush of air around the player's plane, and the roar of its afterburner.
class SpeedFx : public Component {
public:
    Ref<AudioSource> as_wind, as_boost;

    static void Describe(Type<SpeedFx>& type);
    void SetSpeed(float airFactor, float speed, float boostVolume, float boostPitch, float boostDamp, float dt);

private:
    void OnCreate() override;

    Ref<Drawable> streaks;
};

}  // namespace vantoria
