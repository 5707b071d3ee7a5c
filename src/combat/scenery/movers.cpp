/*
 * Moves battle scenery: a missile that falls until contact and then blasts, a craft sent to a far
 * point by a tween, an object that spins and bobs, and a trigger that pushes bodies. Steps made in
 * OnUpdate are scaled by FramesPassed, while delays run as routines. The missile's boomStart flag
 * is what ends its fall.
 */
#include "combat/scenery/movers.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"

namespace vantoria {
namespace {

constexpr float kFramesPerSecond = 60;
constexpr float kSecondsBeforeSettingOff = 1;
constexpr float kGoalDistance = 10000;
constexpr float kBalloonSettlingSeconds = 5;

// Speeds are given for a frame of the usual length, but must not hurry on a faster screen or go on in a pause.
float FramesPassed() {
    // At 30 frames a second deltaTime is 1/30, which gives 2, and at 120 it gives 0.5.
    return Time::deltaTime() * kFramesPerSecond;
}

}  // namespace

void BoombingMissile::Describe(Type<BoombingMissile>& type) {
    type.Field("fxBooms", &BoombingMissile::fxBooms);
    type.Field("body", &BoombingMissile::body);
    type.Field("boomInterval", &BoombingMissile::boomInterval);
    type.Field("boomRadius", &BoombingMissile::boomRadius);
    type.Field("moveSpeed", &BoombingMissile::moveSpeed);
}

void BoombingMissile::OnUpdate() {
    if (!boomStart) object().SetPosition(object().position() - kUp * moveSpeed * FramesPassed());
}

void BoombingMissile::OnContact(const Contact&) {
    // The exchange lets only the first contact through; a second would start Boom again.
    if (std::exchange(boomStart, true)) return;
    posBoom = object().position();
    object().SetParent(nullptr);
    if (body) body->SetActive(false);
    Run(Boom());
}

// Scatters the blasts over a square of side 2 * boomRadius, level with the point of contact. Five
// of them at 0.2 seconds apart take 0.8 seconds from first to last.
Routine BoombingMissile::Boom() {
    for (const Ref<Object>& blast : fxBooms) {
        const float x = Random::game().Range(-boomRadius, boomRadius);
        const float z = Random::game().Range(-boomRadius, boomRadius);
        blast->SetPosition(posBoom + Vec3{x, 0, z});
        blast->SetActive(true);
        blast->SetParent(&object());
        co_await Seconds{boomInterval};
    }
}

void MovingFlightObj::Describe(Type<MovingFlightObj>& type) {
    type.Field("toGoalTime", &MovingFlightObj::toGoalTime);
    type.Field("isMoveForward", &MovingFlightObj::isMoveForward);
    type.Field("keepsHeight", &MovingFlightObj::keepsHeight);
}

void MovingFlightObj::OnEnable() {
    if (isMoveForward) Restart(_coroutine, SetOff());
}

Routine MovingFlightObj::SetOff() {
    co_await Seconds{kSecondsBeforeSettingOff};
    // Read after the wait, so a heading set during the first second still counts.
    Tlocation = object().forward() * kGoalDistance;
    if (keepsHeight) Tlocation.y = object().position().y;
    TweenMove(object(), Tlocation, toGoalTime).Eased(Ease::Linear);
}

void RollingObj::Describe(Type<RollingObj>& type) {
    type.Field("airBouncing", &RollingObj::airBouncing);
    type.Field("rollSpeed", &RollingObj::rollSpeed);
    type.Field("bouncSpeed", &RollingObj::bouncSpeed);
    type.Field("bouncHeight", &RollingObj::bouncHeight);
    type.Field("targets", &RollingObj::targets);
}

void RollingObj::OnUpdate() {
    for (const Ref<Object>& target : targets) {
        if (target) target->Rotate(kForward * rollSpeed * FramesPassed());
    }
    if (!airBouncing || bouncHeight <= 0) return;
    // bobbed runs round from 0 to twice the height, and the next line folds it into a rise and a
    // fall: with a height of 2, the values 0, 1, 2, 3 lift the object by 0, 1, 2, 1.
    bobbed = Repeat(bobbed + bouncSpeed * FramesPassed(), 2 * bouncHeight);
    object().SetPosition(vecOrigen + kUp * (bouncHeight - std::abs(bobbed - bouncHeight)));
}

void ForceField::Describe(Type<ForceField>& type) {
    type.Field("force", &ForceField::force);
}

void ForceField::OnTriggerStay(Collider& other) {
    if (Rigidbody* body = other.body()) body->AddForce(object().forward() * force);
}

Routine Balloon::Settle() {
    co_await Seconds{kBalloonSettlingSeconds};
}

}  // namespace vantoria
