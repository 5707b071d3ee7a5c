/*
 * Flies bullets and rockets step by step, with casts for hits at intervals. A step ages the shot,
 * moves it through its own Fly and hands a hit to Advance, where Strike settles damage, bounces
 * and passes. Init must come first, as it fills the counters, the layer mask and the packet d.
 * Stop leads to EndFlight, which returns the shot to the pool, after a pause if something still
 * has to fade.
 */
#include "combat/shots/ray_shots.h"

#include "combat/actors/detector.h"
#include "data/actor.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/type.h"
#include "foundation/layer.h"

namespace vantoria {
namespace {

// Each test reaches further than the shot flies until the next, so that no stretch goes untested.
constexpr float kBulletCastOverlap = 2;
constexpr float kRocketCastOverlap = 1.3F;
constexpr float kTargetSearchRadius = 20;
constexpr float kPassByDamping = 5;
constexpr float kTracerCatchUp = 6;

}  // namespace

void RayShot::Describe(Type<RayShot>& type) {
    type.Inherit<Shot>();
    type.Field("line", &RayShot::line);
    type.Field("reflectCnt", &RayShot::reflectCnt);
    type.Field("penatrateCnt", &RayShot::penatrateCnt);
    type.Field("dmgReduceRateOnReflect", &RayShot::dmgReduceRateOnReflect);
    type.Field("dmgReduceRateOnPenatrate", &RayShot::dmgReduceRateOnPenatrate);
    type.Field("dt_rayCheck", &RayShot::dt_rayCheck);
}

void RayShot::Init(const DmgInfo& packet) {
    Shot::Init(packet);
    isFlying = true;
    t_dt = dt_rayCheck;  // The first step tests, or a target at point-blank range would be missed.
    reflectsLeft = reflectCnt;
    passesLeft = penatrateCnt;
    lmask_attackable = static_cast<LayerMask>(Layer::GetEnmeyAndObj(d.side));
    if (reflectCnt > 0) lmask_attackable |= 1 << Layer::kReflector;
    lPos = object().position();
    DrawTracer();
}

bool RayShot::Age(float dt) {
    t_life += dt;
    if (t_life >= life) Stop();
    return isFlying;
}

void RayShot::Stop() {
    // OnStep goes on running while the shot lingers, and its age stays past life, so without the
    // exchange each step would run EndFlight again.
    if (std::exchange(isFlying, false)) EndFlight();
}

bool RayShot::IsCastDue(float dt) {
    t_dt += dt;
    // With steps of 0.02 and an interval of 0.05, t_dt reaches 0.06 on the third step, so every
    // third step tests.
    if (t_dt <= dt_rayCheck) return false;
    t_dt = 0;
    return true;
}

// displacement is a copy that Strike may turn, so a bounce moves the shot along its new heading in
// this same step. A hit that ends the flight puts it on the hit point instead.
void RayShot::Advance(Vec3 displacement, const std::optional<RayHit>& hit) {
    if (hit && Strike(*hit, displacement)) {
        object().SetPosition(hit->point);
        Stop();
    } else {
        object().SetPosition(object().position() + displacement);
    }
}

bool RayShot::Strike(const RayHit& hit, Vec3& displacement) {
    // Comes before Deliver, so this hit already carries the reduced damage.
    const bool fliesOn = BounceOrPass(hit, displacement);
    d.ins = this;
    d.force = object().forward() * d.forceMag;

    const Object& struck = *hit.object;
    if (struck.layer() == Layer::kScenery) {
        Deliver(hit);
        return !fliesOn;
    }

    // A shot passing through can meet the same target at its next test; remembering the last one
    // keeps it from being hurt twice in a row. A friend does not stop the shot.
    const bool hurts = !d.IsFriendlyTo(struck) && lastHitEnemyGo != &struck;
    if (hurts) {
        lastHitEnemyGo = hit.object;
        // One that goes through its target does not turn round for it.
        if (targetTr && struck.IsWithin(*targetTr)) LoseTarget();
        Deliver(hit);
    }
    BreakIntoSubShots(object().position());
    return hurts && !fliesOn;
}

// The rates are the share of damage kept: 100 at a rate of 0.2 leaves 20. When a bounce and a pass
// are both left, one hit spends both, and rates of 0.1 and 0.2 leave 2.
bool RayShot::BounceOrPass(const RayHit& hit, Vec3& displacement) {
    const bool bounces = reflectsLeft > 0;
    const bool passes = passesLeft > 0;
    if (bounces) {
        --reflectsLeft;
        displacement = glm::reflect(displacement, hit.normal);
        object().SetRotation(LookRotation(displacement));
        d.dmg *= dmgReduceRateOnReflect;
    }
    if (passes) {
        --passesLeft;
        d.dmg *= dmgReduceRateOnPenatrate;
    }
    return bounces || passes;
}

void RayShot::DrawTracer() {
    if (!line) return;
    line->SetPosition(0, lPos);
    line->SetPosition(1, object().position());
}

void ShotFwdSimple::Describe(Type<ShotFwdSimple>& type) {
    type.Inherit<RayShot>();
    type.Field("trail", &ShotFwdSimple::trail);
}

void ShotFwdSimple::Init(const DmgInfo& packet) {
    RayShot::Init(packet);
    alpha = 1;
    if (line) line->SetColor(kWhite);
    if (trail) trail->Clear();
    if (d.to) targetTr = d.to->object();
    JoinTarget();
}

void ShotFwdSimple::OnStep() {
    const float dt = Time::stepLength();
    if (Age(dt)) Fly(dt);
    if (!line) return;
    DrawTracer();
    line->SetColor(kWhite.WithAlpha(Clamp01(alpha)));
    // The fade is counted from launch, so the tracer is gone one second after Init, even if the
    // shot still flies.
    alpha -= dt;
}

void ShotFwdSimple::Fly(float dt) {
    if (targetTr) object().LookAt(targetTr->position());
    const Vec3 displacement = object().forward() * d.speed * dt;
    std::optional<RayHit> hit;
    if (IsCastDue(dt)) {
        const float reach = d.speed * dt_rayCheck * kBulletCastOverlap;
        hit = Physics::Get().Raycast(object().position(), displacement, reach, lmask_attackable);
    }
    Advance(displacement, hit);
}

void ShotFwdSimple::EndFlight() {
    if (line) {
        Run(LingerAndReturn(false));
    } else {
        ReturnToPool();
    }
}

void ShotUniversal::Describe(Type<ShotUniversal>& type) {
    type.Inherit<RayShot>();
    type.Field("isGuided", &ShotUniversal::isGuided);
    type.Field("rayRadius", &ShotUniversal::rayRadius);
    type.Field("maxRotDamp", &ShotUniversal::maxRotDamp);
    type.Field("speedToMaxDamp", &ShotUniversal::speedToMaxDamp);
    type.Field("passByDistZ", &ShotUniversal::passByDistZ);
    type.Field("ptc", &ShotUniversal::ptc);
}

void ShotUniversal::Init(const DmgInfo& packet) {
    RayShot::Init(packet);
    rayOldPos = object().position();
    rotateDamp = 0;
    isPassBy = false;
    if (ptc) ptc->Play();
    if (isGuided) PickTarget();
}

void ShotUniversal::PickTarget() {
    // A target named by the packet is kept; otherwise one is drawn at random within 20 units. With
    // none found the rocket flies straight.
    if (!d.to) {
        const auto layers = static_cast<LayerMask>(Layer::GetEnemy(d.side));
        d.to = Detector::GetRandomActor(d.side, object().position(), kTargetSearchRadius, layers);
    }
    if (!d.to) return;
    targetTr = d.to->object();
    targetOffset = d.to->centerOffset;
}

void ShotUniversal::OnStep() {
    const float dt = Time::stepLength();
    if (Age(dt)) Fly(dt);
    lPos = Lerp(lPos, object().position(), dt * kTracerCatchUp);
    DrawTracer();
}

void ShotUniversal::Steer(float dt) {
    const Vec3 toTarget = targetTr->position() - object().position();
    // Less than passByDistZ in front counts as passed, and the flag stays set until the next Init.
    // rotateDamp then eases towards 0, so the rocket flies on instead of circling.
    if (dot(toTarget, object().forward()) < passByDistZ) isPassBy = true;
    if (isPassBy) {
        rotateDamp = Lerp(rotateDamp, 0, dt * kPassByDamping);
    } else if (rotateDamp < maxRotDamp) {
        // At 8 a second it takes 1.25 seconds to reach 10, so the turn is gentle at launch.
        rotateDamp += dt * speedToMaxDamp;
    }
    object().SetRotation(Lerp(object().rotation(), LookRotation(toTarget + targetOffset), dt * rotateDamp));
}

void ShotUniversal::Fly(float dt) {
    if (targetTr) Steer(dt);
    const Vec3 displacement = object().forward() * d.speed * dt;
    std::optional<RayHit> hit;
    if (IsCastDue(dt)) {
        const float reach = d.speed * dt_rayCheck * kRocketCastOverlap;
        // Starts where the last test was made and so covers the stretch already flown. At a speed
        // of 100 and steps of 0.02 that is 6, against a reach of 6.5.
        hit = Cast(std::exchange(rayOldPos, object().position()), rayRadius, displacement, reach, lmask_attackable);
    }
    Advance(displacement, hit);
}

void ShotUniversal::EndFlight() {
    if (ptc) ptc->Stop();
    if (ptc || line) {
        // The component stays enabled meanwhile, so OnStep keeps drawing the tracer's tail in.
        Run(LingerAndReturn(false));
    } else {
        ReturnToPool();
    }
}

}  // namespace vantoria
