/*
 * Small skills that act as soon as their object is switched on: a change of speed, a step up in
 * level, a shield that flares when hit, and a warning. Two of them work as a pair: SkillLvChecker
 * sends LvUp to its target, and SkillRollingFire answers by reading the checker's level to choose
 * which object to show.
 */
#include "combat/skills/skills.h"

#include "combat/actors/destroyable.h"
#include "combat/battle_link.h"
#include "engine/assets/localization.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/scene/type.h"

namespace vantoria {
namespace {

constexpr float kFlareSeconds = 1;
constexpr float kFlareIntensity = 2.5F;

}  // namespace

void SkillSpeeder::Describe(Type<SkillSpeeder>& type) {
    type.Field("myPlane", &SkillSpeeder::myPlane);
    type.Field("fastRatio", &SkillSpeeder::fastRatio);
    type.Check(&SkillSpeeder::CheckAsset);
}

void SkillSpeeder::OnCreate() {
    destroyable = myPlane->Get<Destroyable>();
    // Read once, and not at each enabling, so that the ratio never builds on itself: 10 with a
    // ratio of 2 goes to 20, back to 10, and to 20 again.
    originSpeed = destroyable->spD->c;
}

void SkillSpeeder::SetSpeed(float speed) {
    if (destroyable && destroyable->spD) destroyable->spD->c = speed;
}

void SkillSpeeder::CheckAsset(AssetCheck& check) const {
    check.Require(myPlane && !object().activeSelf(), "it needs a plane, and must be off until that has started");
}

void SkillLvChecker::Describe(Type<SkillLvChecker>& type) {
    type.Field("delayTime", &SkillLvChecker::delayTime);
    type.Field("target", &SkillLvChecker::target);
}

void SkillLvChecker::OnEnable() {
    if (!target || !target->Send(&LevelReceiver::LvUp)) LogError("nothing takes the level of {}", object().path());
    // Raised after the call, so the first switching on shows the object at index 0.
    ++lv;
    Run(SwitchOffLater());
}

Routine SkillLvChecker::SwitchOffLater() {
    co_await Seconds{delayTime};
    object().SetActive(false);
}

void SkillRollingFire::Describe(Type<SkillRollingFire>& type) {
    type.Field("lvChecker", &SkillRollingFire::lvChecker);
    type.Field("skillObjs", &SkillRollingFire::skillObjs);
}

void SkillRollingFire::LvUp() {
    // Past the end, the last object stays on: with three of them, a fourth call changes nothing.
    if (lvChecker->lv >= std::ssize(skillObjs)) return;
    for (const Ref<Object>& level : skillObjs) level->SetActive(false);
    skillObjs[lvChecker->lv]->SetActive(true);
}

void EnergyShield::Describe(Type<EnergyShield>& type) {
    type.Field("curve_onHit", &EnergyShield::curve_onHit);
}

void EnergyShield::OnCreate() {
    look = object().Get<Drawable>();
}

void EnergyShield::OnEnable() {
    // Starts out hidden, even if an earlier flare never reached its end.
    look->SetEnabled(false);
}

void EnergyShield::OnHit(const DmgInfo&) {
    look->SetEnabled(true);
    // A new hit starts the flare over, so two routines never write the intensity at once.
    Restart(flaring, IEnum_onHit());
}

Routine EnergyShield::IEnum_onHit() {
    for (float t = 0; t < kFlareSeconds;) {
        t += Time::deltaTime();
        // The curve is read over one second, and the last frame may reach slightly past it. A
        // value of 0.4 gives an intensity of 1.
        look->material()->SetFloat("_Intensity", curve_onHit.Evaluate(t) * kFlareIntensity);
        co_await NextFrame{};
    }
    look->SetEnabled(false);
}

void SkillNotice::Describe(Type<SkillNotice>& type) {
    type.Field("term", &SkillNotice::term);
    type.Check(&SkillNotice::CheckAsset);
}

void SkillNotice::OnEnable() {
    const auto* owner = object().GetInParent<Destroyable>();
    // A notice without an owner always warns; one whose owner is dead stays silent.
    if (!owner || owner->IsAlive()) BattleLink::Get().Warn(term);
}

void SkillNotice::CheckAsset(AssetCheck& check) const {
    RequireTerm(check, term);
}

}  // namespace vantoria
