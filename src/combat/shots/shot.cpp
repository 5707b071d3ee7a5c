/*
 * Holds what projectiles share: starting from a packet, striking, splitting and going back to the
 * pool. OnCreate leaves the shot disabled, Init arms it with a copy of the packet in d, and
 * ReturnToPool disables it for reuse. The steps between read d, so a subclass calls this Init
 * before its own setup.
 */
#include "combat/shots/shot.h"

#include "combat/actors/side.h"
#include "data/actor.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/scene/type.h"
#include "foundation/layer.h"
#include "foundation/life_timers.h"
#include "foundation/pool_manager.h"

namespace vantoria {
namespace {

constexpr float kLingerSeconds = 2;
constexpr float kSubShotYaw = 90;

}  // namespace

void Shot::Describe(Type<Shot>& type) {
    type.Field("life", &Shot::life);
    type.Field("knockBack", &Shot::knockBack);
    type.Field("p_hit", &Shot::p_hit);
    type.Field("p_hitGround", &Shot::p_hitGround);
    type.Field("p_hitWater", &Shot::p_hitWater);
    type.Field("hitOffset", &Shot::hitOffset);
    type.Field("isHitFaceNormal", &Shot::isHitFaceNormal);
    type.Field("fireSoundP", &Shot::fireSoundP);
    type.Field("body", &Shot::body);
    type.Field("enemyBody", &Shot::enemyBody);
    type.Check(&Shot::CheckAsset);
}

void Shot::OnCreate() {
    for (Drawable* ren : object().GetAllInChildren<Drawable>(Inactive::Included)) rens.emplace_back(ren);
    SetEnabled(false);
}

void Shot::Init(const DmgInfo& packet) {
    // Uses the old d to leave the former target's list, so it must come before d is replaced.
    LeaveTarget();
    d = packet;
    d.side = packet.shooterSide();
    targetTr = nullptr;
    lastHitEnemyGo = nullptr;
    t_life = 0;
    SetEnabled(true);
    ShowBody(true);
    object().SnapDrawnPose();
}

void Shot::JoinTarget() {
    if (d.to) d.to->shots.emplace_back(this);
}

void Shot::LeaveTarget() {
    if (d.to) std::erase(d.to->shots, Ref<Shot>(this));
}

void Shot::ShowBody(bool isShown) {
    // Without an enemyBody the same body serves both sides.
    const bool looksHostile = enemyBody && d.side != kPlayerSide;
    if (body) body->SetActive(isShown && !looksHostile);
    if (enemyBody) enemyBody->SetActive(isShown && looksHostile);
}

const Object* Shot::EffectFor(const RayHit& hit) const {
    // Water is told by its plane collider and is asked first, so p_hitWater wins even over
    // scenery. p_hit is the fallback and may be null, in which case DoHitEffect shows nothing.
    if (p_hitWater && dynamic_cast<PlaneCollider*>(hit.collider.get())) return p_hitWater.get();
    const bool isScenery = hit.object && hit.object->layer() == Layer::kScenery;
    return isScenery && p_hitGround ? p_hitGround.get() : p_hit.get();
}

void Shot::DoHitEffect(const RayHit& hit) {
    const Object* original = EffectFor(hit);
    if (!original) return;
    const Quat rotation = isHitFaceNormal ? FromToRotation(original->forward(), hit.normal) : original->rotation();
    PoolManager::ins->GetObjectFromPool(*original, hit.point + hitOffset, rotation).Send(&ImpactReceiver::Init, d);
}

std::optional<RayHit> Shot::Cast(Vec3 origin, float radius, Vec3 direction, float reach, LayerMask layers) {
    Physics& physics = Physics::Get();
    if (radius > 0) return physics.SphereCast(origin, radius, direction, reach, layers);
    return physics.Raycast(origin, direction, reach, layers);
}

void Shot::Deliver(const RayHit& hit) {
    d.hit = hit;
    d.hitPoint = hit.point;
    DoHitEffect(hit);
    // The effect comes first, so it is placed before the struck object reacts to the hit.
    if (hit.object) hit.object->Send(&HitReceiver::OnHit, d);
}

void Shot::BreakIntoSubShots(Vec3 position) {
    if (d.leftSubShotCnt <= 0) return;
    DmgInfo piece = d;
    // Counts generations, so that splitting ends: with 2 left and 3 pieces, one hit makes 3 shots,
    // and each of those can make 3 more that no longer split.
    --piece.leftSubShotCnt;
    for (int i = 0; i < d.subShotQuantity; ++i) {
        // The yaw is taken from the world's axes, not from the heading of the shot that broke up.
        const Quat heading = Euler(0, Random::game().Range(-kSubShotYaw, kSubShotYaw), 0);
        PoolManager::ins->GetShot(*d.p, position, heading).Init(piece);
    }
}

Routine Shot::LingerAndReturn(bool isScaledTime) {
    ShowBody(false);
    if (isScaledTime) {
        co_await Seconds{kLingerSeconds};
    } else {
        // Real time runs on while game time is slowed or paused.
        co_await RealSeconds{kLingerSeconds};
    }
    ReturnToPool();
}

void Shot::ReturnToPool() {
    // Must happen while d still names the target, or its list would keep a shot that is no longer
    // in flight.
    LeaveTarget();
    targetTr = nullptr;
    SetEnabled(false);
    PoolManager::ins->ReturnObjToPool(*d.p, *this);
}

void Shot::CheckAsset(AssetCheck& check) const {
    check.Require(!object().Get<PoolObject>(), "a shot returns itself, so it must not have a PoolObject");
}

}  // namespace vantoria
