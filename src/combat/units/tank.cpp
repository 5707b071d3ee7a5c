/*
 * All driving follows targetPos, which is set at creation, by HeadFor or by Wander. OnStep turns
 * it into a stick position and OnInputUpdate turns that into changes of velocity. The hit that
 * takes the last health leaves the wreck behind and switches the tank off.
 */
#include "combat/units/tank.h"

#include "combat/actors/hit_effect.h"
#include "combat/battle_link.h"
#include "combat/units/wreck.h"
#include "engine/device/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"
#include "engine/scenery/terrain.h"

namespace vantoria {
namespace {

constexpr float kDrivePerStep = 0.3F;
constexpr float kTurnPerStep = 0.3F;
constexpr float kArrivalDistance = 6;
constexpr float kShoreLookAhead = 25;
constexpr float kShoreHeight = 3;
constexpr float kSecondsPerWander = 10;
constexpr float kTestTorque = 0.001F;

}  // namespace

bool IsShoreAhead(Vec3 position, Vec3 direction) {
    const Vec3 ahead = position + direction * kShoreLookAhead;
    // Without a terrain there is no shore, and nothing holds the tank back.
    return Terrain::ins && Terrain::ins->HeightAt(ahead.x, ahead.z) < kShoreHeight;
}

void Tank::Describe(Type<Tank>& type) {
    type.Inherit<Vehicle>();
    type.Field("advance", &Tank::advance);
    type.Check(&Tank::CheckAsset);
}

void Tank::OnCreate() {
    Vehicle::OnCreate();
    targetPos = object().position() + object().forward() * advance;
}

void Tank::OnStep() {
    const Vec3 offset = object().InverseTransformPoint(targetPos);
    const Vec2 way{offset.x, offset.z};
    // It can never stand exactly on the point, and would turn round it for ever.
    if (length(way) < kArrivalDistance) return;
    // The point is at least 6 away here, so the stick always has length 1: a point 30 to the right
    // and 40 ahead gives (0.6, 0.8).
    Vec2 stick = ClampLength(way, 1);
    // The sign of stick.y makes a tank that backs up look behind itself. Turning stays possible at
    // the shore, so it can still come round to another target.
    if (IsShoreAhead(object().position(), object().forward() * std::copysign(1.0F, stick.y))) stick.y = 0;
    OnInputUpdate(stick, Time::stepLength());
}

void Tank::OnInputUpdate(Vec2 move, float) {
    rg->AddVelocityChange(kForward * move.y * kDrivePerStep, Axes::Own);
    rg->AddAngularVelocityChange(kUp * move.x * kTurnPerStep, Axes::Own);
}

void Tank::OnHit(const DmgInfo& d) {
    if (!IsAlive()) return;
    hpS->c -= d.dmg;
    if (IsAlive()) return hitEffect->DoHitParticle(d.hitPoint);

    BattleLink::Get().RemoveMark(*this);
    hitEffect->DoExplosionParticle();
    BattleLink::Get().OnActorDestoyed(*this, &d);
    LeaveWreck(*this);
    object().SetActive(false);
}

Routine Tank::Wander() {
    while (const std::optional<Vec3> point = RandomPointNear(object().position())) {
        // The next point comes after 10 seconds, whether or not this one was reached.
        targetPos = *point;
        co_await Seconds{kSecondsPerWander};
    }
}

void Tank::CheckAsset(AssetCheck& check) const {
    check.Require(object().Get<Rigidbody>() && object().Get<HitEffect>(), "it needs a Rigidbody and a HitEffect");
}

void Car::OnUpdate() {
    const float torque = Input::Get().axes().y * kTestTorque;
    motorTorques.fill(torque);
    LogInfo("{}", torque);
}

}  // namespace vantoria
