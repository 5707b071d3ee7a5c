/*
 * Plays one round of charge, pulse and rest each time it is enabled. ChargeAndFire sets the pace,
 * and Pulse looks for a single victim and hands it to Shock, which empties its boost, holds its
 * speeds at zero and passes the hit on to its weapons. At the end of the round it asks the
 * ActiveTimer for another and switches itself off, so the timer's first call-back target has to be
 * this object if the skill is to repeat.
 */
#include "combat/skills/skill_emp.h"

#include "combat/flight/flight.h"
#include "combat/skills/active_timer.h"
#include "combat/skills/stat_holds.h"
#include "combat/weapons/vehicle_part_weapon.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"

namespace vantoria {
namespace {

constexpr float kSecondsFromChargeToPulse = 1;

}  // namespace

void SkillEmp::Describe(Type<SkillEmp>& type) {
    type.Field("activeTimer", &SkillEmp::activeTimer);
    type.Field("fxEmp", &SkillEmp::fxEmp);
    type.Field("fxCharge", &SkillEmp::fxCharge);
    type.Field("fxShock", &SkillEmp::fxShock);
    type.Field("chargeTime", &SkillEmp::chargeTime);
    type.Field("empRadius", &SkillEmp::empRadius);
    type.Field("shockTime", &SkillEmp::shockTime);
    type.Field("coolTime", &SkillEmp::coolTime);
    type.Field("randomDelayTime", &SkillEmp::randomDelayTime);
    type.Check(&SkillEmp::CheckAsset);
}

void SkillEmp::OnCreate() {
    particle = fxEmp->Get<ParticleSystem>();
    flight = object().parent()->Get<Flight>();
}

Routine SkillEmp::ChargeAndFire() {
    isEmpOn = false;
    fxEmp->SetActive(false);
    fxCharge->SetActive(true);
    co_await Seconds{chargeTime};
    fxCharge->SetActive(false);
    co_await Seconds{kSecondsFromChargeToPulse};
    // A plane that died while charging gives no pulse, but the rest and the call to the timer
    // still follow.
    if (flight->IsAlive()) Pulse();

    // With a coolTime of 11 and a randomDelayTime of 2, the rest lasts between 9 and 13 seconds.
    const float rest = coolTime + Random::game().Range(-randomDelayTime, randomDelayTime);
    co_await Seconds{rest};
    // The wait for the next round runs on the timer, because this object is about to go off.
    activeTimer->CallBack(0);
    object().SetActive(false);
}

void SkillEmp::Pulse() {
    fxEmp->SetActive(true);
    particle->Restart();
    isEmpOn = true;
    // Each pulse empties the list of its own plane, whether or not it finds a victim.
    flight->followingMissiles.clear();
    Flight* victim = FindVictim();
    // Only that one plane is considered: if it is on a skill just now, the pulse is spent and no
    // other is tried.
    if (victim && !victim->isOnSkill) Shock(*victim);
    isEmpOn = false;
}

// Gives the first match in the order of the overlap, which need not be the nearest. The Flight has
// to sit on the same object as the collider; a collider on a child object is passed over.
Flight* SkillEmp::FindVictim() const {
    std::vector<Collider*> inReach;
    Physics::Get().OverlapSphere(object().position(), empRadius, kAllLayers, inReach);
    for (const Collider* collider : inReach) {
        Flight* plane = collider->object().tag == kPlayerSide ? collider->object().Get<Flight>() : nullptr;
        if (plane) return plane;
    }
    return nullptr;
}

// The victim itself counts the time down, so that the shock ends whatever becomes of this plane.
void SkillEmp::Shock(Flight& victim) {
    victim.boostGauge().SetC(0);
    victim.UpdateUIBoost();
    StatHolds& holds = StatHolds::On(victim.object());
    holds.Hold(victim.moV, 0, shockTime);
    holds.Hold(victim.spD, 0, shockTime);
    ShowShockOn(victim.object());
    for (VehiclePartWeapon* weapon : victim.object().GetAllInChildren<VehiclePartWeapon>()) weapon->HitedEmp();
}

void SkillEmp::ShowShockOn(Object& victim) {
    if (!fxShock) return;
    Object& sparks = *fxShock;
    sparks.SetParent(&victim, Keep::LocalPose);
    sparks.SetLocalPosition({});
    sparks.SetActive(true);
    // Captures the sparks and not this skill, as they now hang on the victim and have to go out
    // even if this plane is gone.
    DelayedCall(sparks, shockTime, [&sparks] { sparks.SetActive(false); });
}

void SkillEmp::CheckAsset(AssetCheck& check) const {
    check.Require(object().parent() && object().parent()->Get<Flight>(), "it must be directly under a plane");
    check.Require(activeTimer && fxCharge && fxShock && fxEmp && fxEmp->Get<ParticleSystem>(),
                  "it needs its timer and its three effects");
}

}  // namespace vantoria
