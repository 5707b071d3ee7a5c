#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace vantoria {

class Camera;

// Shakes the battle camera and eases its field of view.
class CamEffect : public Component {
public:
    static inline Ref<CamEffect> ins;

    Ref<Object> tr;   // What is shaken: a child of the rig that follows the plane. Its own object when empty.
    Ref<Camera> cam;  // The first on or below its object when empty.

    static void Describe(Type<CamEffect>& type);

    void SetFov(float targetFov, float damp);
    // Ignored while a hit shake runs.
    void SetShake(float posFactor, float angFactor, float interval, float lerpDamp);
    void UpdateShakeAndFov(float dt);
    // A jolt that dies away, in unscaled time.
    void DoHitShake(float posFactor, float angFactor, float duration, float interval, float lerpDamp);

private:
    struct Shake {
        float posFactor = 0;
        float angFactor = 0;
        float interval = 0.02F;  // Seconds between two random offsets.
        float lerpDamp = 30;
    };

    void OnCreate() override;
    Routine RunHitShake(Shake peak, float duration);

    Shake shake, shakeBeforeHit;
    Random dice;
    Vec3 randPos, randAng;
    float t = 0;
    float fov = 50;
    float fovDamp = 3;
    RoutineHandle hitShake;
};

}  // namespace vantoria
