/*
 * Plays what an actor shows when hit or destroyed, with particles and debris taken from
 * PoolManager and timed effects run as routines. OnCreate notes the renderers' materials, which
 * RestoreMaterials later puts back. A new hit or shake restarts its own routine instead of adding
 * a second.
 */
#include "combat/actors/hit_effect.h"

#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/type.h"
#include "foundation/pool_manager.h"
#include "foundation/sound/audio_manager.h"

namespace vantoria {
namespace {

constexpr float kSmokeRateAtWorst = 0.5F;
constexpr float kDebrisRise = 1.5F;
constexpr float kDebrisSpin = 50;
constexpr float kHitFlashSeconds = 0.15F;
constexpr float kShakeReach = 1.5F;

Object* TakeEffect(const Ref<Object>& original, Vec3 position) {
    return original ? &PoolManager::ins->GetObjectFromPool(*original, position, Quat{}) : nullptr;
}

// A pooled piece may still carry the motion of its last use, so both velocities are cleared before
// new ones are added. The cap equals the largest spin that can be drawn, 50, and is set before the
// spin is given.
void Fling(Rigidbody& piece) {
    Random& random = Random::game();
    piece.maxAngularVelocity = kDebrisSpin;
    piece.SetVelocity({});
    piece.SetAngularVelocity({});
    piece.AddVelocityChange({random.Range(-10.0F, 10.0F), random.Range(10.0F, 20.0F), random.Range(0.0F, 10.0F)});
    piece.AddAngularVelocityChange(random.InsideUnitSphere() * kDebrisSpin);
}

}  // namespace

void HitEffect::Debris::Describe(Type<Debris>& type) {
    type.Field("prefab", &Debris::prefab);
    type.Field("quantity", &Debris::quantity);
}

void HitEffect::Describe(Type<HitEffect>& type) {
    type.Field("p_hitPtc", &HitEffect::p_hitPtc);
    type.Field("p_explosionPtc", &HitEffect::p_explosionPtc);
    type.Field("ptc_smokeTrail", &HitEffect::ptc_smokeTrail);
    type.Field("ac_exlplodeDebris", &HitEffect::ac_exlplodeDebris);
    type.Field("debriss", &HitEffect::debriss);
    type.Field("debrissOnDestroy", &HitEffect::debrissOnDestroy);
    type.Field("rens", &HitEffect::rens);
    type.Action("ExplodeDebris", &HitEffect::ExplodeDebris);
    type.Action("ExplodeDebrisOnDestroy", &HitEffect::ExplodeDebrisOnDestroy);
    type.Action("OnHitEffect", &HitEffect::OnHitEffect);
}

void HitEffect::OnCreate() {
    Set_smokeTrail(0);
    // An empty renderer still gets a null entry, so that index i means the same renderer in rens
    // and mats.
    for (const Ref<Drawable>& ren : rens) mats.push_back(ren ? ren->sharedMaterial() : nullptr);
}

void HitEffect::DoHitParticle(Vec3 position) {
    TakeEffect(p_hitPtc, position);
}

// Only the effect made here is remembered; one made by the overload with a position does not hold
// this back.
void HitEffect::DoExplosionParticle() {
    if (explosionPtcTr && explosionPtcTr->isActive()) return;
    explosionPtcTr = TakeEffect(p_explosionPtc, object().position());
}

void HitEffect::DoExplosionParticle(Vec3 position) {
    TakeEffect(p_explosionPtc, position);
}

void HitEffect::Set_smokeTrail(float intensityFactor) {
    if (!ptc_smokeTrail) return;
    // Below 0 counts as 0, but there is no upper limit. A factor of 0.4 gives an alpha of 0.4 and
    // a rate of 0.2.
    const float intensity = std::max(intensityFactor, 0.0F);
    ptc_smokeTrail->SetStartColor(kWhite.WithAlpha(intensity));
    ptc_smokeTrail->SetRateOverDistanceMultiplier(intensity * kSmokeRateAtWorst);
}

void HitEffect::Throw(const std::vector<Debris>& kinds) {
    if (AudioManager::ins) AudioManager::ins->Play(ac_exlplodeDebris);
    const Vec3 origin = object().position() + kUp * kDebrisRise;
    for (const Debris& kind : kinds) {
        for (int i = 0; kind.prefab && i < kind.quantity; ++i) {
            const Object& piece = PoolManager::ins->GetObjectFromPool(*kind.prefab, origin, object().rotation());
            if (Rigidbody* body = piece.Get<Rigidbody>()) Fling(*body);
        }
    }
}

// Each hit starts the wait anew, so under rapid fire the materials return 0.15 seconds after the
// last hit.
void HitEffect::OnHitEffect() {
    Restart(restoring, RestoreMaterials());
}

Routine HitEffect::RestoreMaterials() {
    co_await Seconds{kHitFlashSeconds};
    for (size_t i = 0; i < std::min(rens.size(), mats.size()); ++i) {
        if (rens[i]) rens[i]->SetMaterial(mats[i]);
    }
}

void HitEffect::Shake(Object& root) {
    Restart(shaking, RunShake(root));
}

Routine HitEffect::RunShake(Ref<Object> root) {
    // Strength falls by 1 a second, so the shake lasts about a second at any frame rate; halfway,
    // the offset is at most 0.75. The root may be destroyed during a wait, so it is tested each
    // time round.
    for (float strength = 1; root && strength > 0;) {
        strength -= Time::deltaTime();
        root->SetLocalPosition(Random::game().InsideUnitSphere() * kShakeReach * strength);
        co_await NextFrame{};
    }
    if (root) object().SetPosition(root->position());
}

}  // namespace vantoria
