/*
 * Flies a missile through a free drop and then powered flight, steering or wandering when jammed,
 * until it strikes or its life runs out. OnStep picks the phase by t_life and turns the missile
 * before Fly casts along the new heading. LoseTarget tells the target that it is no longer
 * followed. EndFlight stops the steps and sends the missile back to the pool, at once or after its
 * trail has faded.
 */
#include "combat/shots/shot_missile.h"

#include "combat/actors/controllable.h"
#include "combat/shots/explosion.h"
#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/type.h"
#include "foundation/layer.h"
#include "foundation/pool_manager.h"

namespace vantoria {
namespace {

constexpr float kDropGravityShare = 0.35F;
constexpr float kAcceleration = 80;
constexpr float kLeastReach = 3;
constexpr float kSecondsPerWander = 0.75F;
constexpr float kWanderTimerAtLaunch = 10;  // Well past due, so that jamming picks its first wander at once.
constexpr float kWanderDegreesPerSecond = 1200;
constexpr float kWanderEasing = 15;

}  // namespace

void ShotMissile::Describe(Type<ShotMissile>& type) {
    type.Inherit<Shot>();
    type.Field("isGuided", &ShotMissile::isGuided);
    type.Field("maxRotDamp", &ShotMissile::maxRotDamp);
    type.Field("speedToMaxDamp", &ShotMissile::speedToMaxDamp);
    type.Field("minDot", &ShotMissile::minDot);
    type.Field("guideStartTime", &ShotMissile::guideStartTime);
    type.Field("rayRadius", &ShotMissile::rayRadius);
    type.Field("freeDropDuration", &ShotMissile::freeDropDuration);
    type.Field("ptc", &ShotMissile::ptc);
    type.Field("explosionP", &ShotMissile::explosionP);
    type.Field("trails", &ShotMissile::trails);
}

void ShotMissile::Init(const DmgInfo& packet) {
    Shot::Init(packet);
    speed = d.speed;
    rotateDamp = 0;
    isOnECM = false;
    t_ecm = kWanderTimerAtLaunch;
    randDir = randDirL = {};
    // A pooled missile could otherwise draw a streak from where it last flew.
    for (const Ref<TrailRenderer>& trail : trails) trail->Clear();
    if (ptc) ptc->Play();

    if (isGuided && d.to) {
        targetTr = d.to->object();
        targetOffset = d.to->centerOffset;
        targetTr->Send(&MissileTarget::OnMissileFiredToThis, *this);
    }
    JoinTarget();
}

void ShotMissile::LoseTarget() {
    // Cleared before the message and sent only if there was a target, so it hears of the loss
    // once, though EndFlight calls this again.
    const Ref<Object> lost = std::exchange(targetTr, nullptr);
    if (lost) lost->Send(&MissileTarget::OnMissileLostThis, *this);
}

void ShotMissile::ApplyECM() {
    LoseTarget();
    isOnECM = true;
}

void ShotMissile::OnStep() {
    const float dt = Time::stepLength();
    t_life += dt;
    if (t_life >= life) {
        EndFlight();
    } else if (t_life < freeDropDuration) {
        // The pull is a steady sinking speed, not an acceleration. No cast is made here, so the
        // missile strikes nothing during the drop.
        object().SetPosition(object().position() + (object().forward() * speed + kGravity * kDropGravityShare) * dt);
    } else {
        // Gaining 100 takes 1.25 seconds; a launch speed above maxSpeed is cut to it at once.
        speed = std::min(speed + kAcceleration * dt, d.maxSpeed);
        if (targetTr && t_life > guideStartTime) Steer(dt);
        if (isOnECM) Wander(dt);
        Fly(dt);
    }
}

void ShotMissile::Steer(float dt) {
    // Taken before LoseTarget can clear targetTr. The turn below is still made on that last step.
    const Vec3 aim = targetTr->position() + targetOffset - object().position();
    if (dot(object().forward(), Normalized(aim)) < minDot) LoseTarget();
    if (rotateDamp < maxRotDamp) rotateDamp += dt * speedToMaxDamp;
    object().SetRotation(Lerp(object().rotation(), LookRotation(aim), dt * rotateDamp));
}

void ShotMissile::Wander(float dt) {
    t_ecm += dt;
    if (t_ecm > kSecondsPerWander) {
        t_ecm = 0;
        randDir = Random::game().InsideUnitSphere() * kWanderDegreesPerSecond;
    }
    randDirL = Lerp(randDirL, randDir, dt * kWanderEasing);
    object().Rotate(randDirL * dt);
}

void ShotMissile::Fly(float dt) {
    const Pose pose = object().pose();
    // At 200 and steps of 0.02 this is 4 and the reach 8; at 50 it is 1, and the least reach of 3
    // applies.
    const float travel = speed * dt;
    // Twice the step, as the target moves too: one that slipped in between two casts would never be seen.
    const float reach = std::max(kLeastReach, 2 * travel);
    const auto layers = static_cast<LayerMask>(Layer::GetEnmeyAndObj(d.side));
    const std::optional<RayHit> hit = Cast(pose.position, rayRadius, pose.forward(), reach, layers);
    if (hit && !d.IsFriendlyTo(*hit->object)) {
        Strike(*hit);
        EndFlight();
    }
    object().SetPosition(pose.position + pose.forward() * travel);
}

void ShotMissile::Strike(const RayHit& hit) {
    d.ins = this;
    d.force = object().forward() * knockBack;
    d.hitPoint = hit.point;
    // The blast takes over the packet, so the struck object gets no direct hit from here and no
    // pieces break off.
    if (explosionP) {
        PoolManager::ins->GetObjectFromPool(explosionP->object(), hit.point, Quat{}).Send(&ImpactReceiver::Init, d);
        return;
    }
    // Asked before Deliver, since the hit may change what was struck.
    const bool isScenery = hit.object->layer() == Layer::kScenery;
    Deliver(hit);
    if (!isScenery) BreakIntoSubShots(object().position());
}

void ShotMissile::EndFlight() {
    SetEnabled(false);
    // ReturnToPool clears targetTr without a message, so the target has to be told here.
    LoseTarget();
    if (ptc) ptc->Stop();
    if (ptc || !trails.empty()) {
        Run(LingerAndReturn(true));
    } else {
        ReturnToPool();
    }
}

}  // namespace vantoria
