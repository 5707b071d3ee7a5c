/*
 * Deals its area damage once, when Init brings the packet, and then stays for show until a
 * countdown, begun on enabling and begun afresh by Init, returns it to the pool.
 */
#include "combat/shots/explosion.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "foundation/layer.h"
#include "foundation/life_timers.h"
#include "foundation/pool_manager.h"

namespace vantoria {
namespace {

constexpr float kSecondsShown = 4;

}  // namespace

void Explosion::Describe(Type<Explosion>& type) {
    type.Field("buffS", &Explosion::buffS);
    type.Field("radius", &Explosion::radius);
    type.Check(&Explosion::CheckAsset);
}

void Explosion::OnEnable() {
    isInited = false;
    Restart(returning, ReturnLater());
}

void Explosion::Init(const DmgInfo& d) {
    isInited = true;
    Restart(returning, ReturnLater());

    const Vec3 center = object().position();
    Physics::Get().OverlapSphere(center, radius, Layer::CharacterOnly, caught);
    for (const Collider* collider : caught) {
        Object& victim = collider->object();
        if (d.IsFriendlyTo(victim)) continue;
        DmgInfo share;
        share.from = d.from;
        share.side = d.shooterSide();
        share.hitPoint = victim.position();
        // Falls off in a straight line from the centre: with 100 damage and a radius of 100, a
        // victim 25 away takes 75. CheckAsset keeps the divisor above 0.
        share.dmg = d.dmg * Lerp(1, 0, distance(center, share.hitPoint) / radius);
        // The buff is the explosion's own, not the packet's.
        share.buffS = buffS;
        victim.Send(&HitReceiver::OnHit, share);
    }
}

Routine Explosion::ReturnLater() {
    co_await Seconds{kSecondsShown};
    PoolManager::ins->ReturnObjToPoolCheckQueue(object());
}

void Explosion::CheckAsset(AssetCheck& check) const {
    check.Require(radius > 0, "its radius must be above 0");
    check.Require(!object().Get<PoolObject>(), "an explosion returns itself, so it must not have a PoolObject");
}

}  // namespace vantoria
