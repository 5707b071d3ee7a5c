/*
 * Shakes an object about its local origin and eases the camera's field of view. SetShake and
 * SetFov store goals, and UpdateShakeAndFov takes one step towards them. A hit shake is a routine
 * that takes over the shared shake values, steps them itself, and puts the earlier ones back when
 * it ends.
 */
#include "combat/flight/cam_effect.h"

#include "combat/battle_link.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "foundation/animation/acurve_manager.h"

namespace vantoria {

void CamEffect::Describe(Type<CamEffect>& type) {
    type.Field("tr", &CamEffect::tr);
    type.Field("cam", &CamEffect::cam);
}

void CamEffect::OnCreate() {
    ins = this;
    if (!tr) tr = object();
    if (!cam) cam = object().GetInChildren<Camera>(Inactive::Included);
}

void CamEffect::SetFov(float targetFov, float damp) {
    fov = targetFov;
    fovDamp = damp;
}

void CamEffect::SetShake(float posFactor, float angFactor, float interval, float lerpDamp) {
    if (!hitShake.isRunning()) shake = {posFactor, angFactor, interval, lerpDamp};
}

void CamEffect::UpdateShakeAndFov(float dt) {
    t += dt;
    if (t > shake.interval) {
        t = 0;
        randPos = dice.InsideUnitSphere();
        randAng = dice.InsideUnitSphere();
    }
    // With a damp of 30 and a step of 0.01 s the blend is 0.3, so 30% of the remaining way is
    // covered.
    const float blend = shake.lerpDamp * dt;
    tr->SetLocalPosition(Lerp(tr->localPosition(), randPos * shake.posFactor, blend));
    tr->SetLocalRotation(Lerp(tr->localRotation(), Euler(randAng * shake.angFactor), blend));
    if (cam) cam->fieldOfView = Lerp(cam->fieldOfView, fov, fovDamp * dt);
}

void CamEffect::DoHitShake(float posFactor, float angFactor, float duration, float interval, float lerpDamp) {
    if (!object().isActive() || !BattleLink::Get().AllowsHitShake()) return;
    // A second hit during a jolt must not save that jolt as the shake to return to.
    if (!hitShake.isRunning()) shakeBeforeHit = shake;
    Restart(hitShake, RunHitShake({posFactor, angFactor, interval, lerpDamp}, duration));
}

Routine CamEffect::RunHitShake(Shake peak, float duration) {
    shake = peak;
    // A duration of zero or less skips the loop, and with it the division, and goes straight to
    // the restoring.
    for (float progress = 0; progress < 1 && duration > 0;) {
        progress += Time::unscaledDeltaTime() / duration;
        const float strength = ACurveManager::ins->zozzz.Evaluate(progress);
        shake.posFactor = strength * peak.posFactor;
        shake.angFactor = strength * peak.angFactor;
        UpdateShakeAndFov(Time::unscaledDeltaTime());
        co_await NextFrame{};
    }
    shake = shakeBeforeHit;
    tr->SetLocalPosition({});
}

}  // namespace vantoria
