/*
 * Moves the whale and turns its hits into events. Behemoth sets isFighting, without which the
 * whale neither cruises nor takes hits, and answers the three bindings with the loss of turrets,
 * wings and finally the whale itself.
 */
#include "battle/time_attack/sky_whale.h"

#include "engine/core/json_values.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"

namespace vantoria {

void SkyWhale::Describe(Type<SkyWhale>& type) {
    type.Inherit<Vehicle>();
    type.Field("onDamaged", &SkyWhale::onDamaged);
    type.Field("onCrippled", &SkyWhale::onCrippled);
    type.Field("onKilled", &SkyWhale::onKilled);
    type.Field("crippledBelow", &SkyWhale::crippledBelow);
    type.Field("cruiseSpeed", &SkyWhale::cruiseSpeed);
    type.Field("fallVelocity", &SkyWhale::fallVelocity);
    type.Field("fallSpin", &SkyWhale::fallSpin);
    type.Check(&SkyWhale::CheckAsset);
}

void SkyWhale::CheckAsset(AssetCheck& check) const {
    const auto requireCall = [&check](const Binding& binding, std::string_view call) {
        check.Require(std::ranges::count(binding.names(), call) > 0, "nothing calls {}", call);
    };
    requireCall(onDamaged, "Behemoth.ComponentDestroyer");
    requireCall(onCrippled, "Behemoth.DestroyWings");
    requireCall(onKilled, "Behemoth.DestroyAct");
}

void SkyWhale::OnStep() {
    if (isFighting) object().SetPosition(object().position() + object().forward() * cruiseSpeed * Time::stepLength());
}

// The threshold is tested after Vehicle::OnHit so that this hit counts. onCrippled fires again on
// later hits below it; DestroyWings ignores the repeats.
void SkyWhale::OnHit(const DmgInfo& d) {
    if (!isFighting || !IsAlive() || d.IsFriendlyTo(object())) return;
    Vehicle::OnHit(d);
    onDamaged.Invoke(d.dmg);
    if (hpS->c < crippledBelow) onCrippled.Invoke();
}

// Tests the threshold itself, so a whale that returns below it loses its wings without waiting for
// a hit.
void SkyWhale::Resume(float hp) {
    hpS->SetC(hp);
    if (hp < crippledBelow) onCrippled.Invoke();
}

// The death act decides when the whale is gone.
Routine SkyWhale::IEnum_onDestroy() {
    // Must come first: DestroyAct makes the body non-kinematic, and the velocities below are meant
    // for a body that is free to fall.
    onKilled.Invoke();
    rg->AddVelocityChange(fallVelocity, Axes::Own);
    rg->AddAngularVelocityChange(fallSpin, Axes::Own);
    co_return;
}

}  // namespace vantoria
