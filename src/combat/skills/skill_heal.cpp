/*
 * Mends a plane through groups of pods, one group for each use. The first enabling only runs
 * Prepare, which notes the plane's hit points and speed, detaches this object and switches it off.
 * Later ones show the next group and run Heal until none of its pods is left, while OnLateUpdate
 * keeps the object at the plane. EndHeal gives the speed back and asks the timer for the next use.
 */
#include "combat/skills/skill_heal.h"

#include "combat/actors/destroyable.h"
#include "combat/battle_link.h"
#include "combat/skills/active_timer.h"
#include "engine/scene/type.h"

namespace vantoria {
namespace {

constexpr float kSecondsForThePlaneToStart = 0.3F;

}  // namespace

void SkillHeal::Describe(Type<SkillHeal>& type) {
    type.Field("myPlane", &SkillHeal::myPlane);
    type.Field("healFX", &SkillHeal::healFX);
    type.Field("healDamage", &SkillHeal::healDamage);
    type.Field("healTime", &SkillHeal::healTime);
    type.Field("slowRatio", &SkillHeal::slowRatio);
    type.Field("objs", &SkillHeal::objs);
    type.Check(&SkillHeal::CheckAsset);
}

void SkillHeal::OnEnable() {
    if (!initData) {
        Run(Prepare());
    } else if (skillCnt >= std::ssize(objs) || !destroyable || !destroyable->IsAlive()) {
        object().SetActive(false);
    } else {
        isActive = true;
        object().SetPosition(myPlane->position());
        objs[skillCnt]->SetActive(true);
        Run(Heal());
    }
}

Routine SkillHeal::Prepare() {
    // hpS and spD are read right after this, so the plane must have set them up by then.
    co_await Seconds{kSecondsForThePlaneToStart};
    destroyable = myPlane->Get<Destroyable>();
    // What the plane has at this moment counts as full.
    maxHp = destroyable->hpS->c;
    originSpeed = destroyable->spD->c;
    activeTimer = myPlane->Get<ActiveTimer>();
    object().SetParent(nullptr);
    object().SetRotation(Quat{});
    initData = true;
    object().SetActive(false);
}

void SkillHeal::OnLateUpdate() {
    if (!isActive) return;
    if (destroyable && destroyable->IsAlive()) {
        object().SetPosition(myPlane->drawnPose().position);
    } else {
        object().SetActive(false);
    }
}

// Pods that outlive their plane go out of sight, and nobody should go on hunting them.
void SkillHeal::OnDisable() {
    // Only an interrupted use goes further: Prepare switches off before isActive is ever set, and
    // EndHeal clears it first.
    if (!std::exchange(isActive, false) || Actor::isApplicationQuitting()) return;
    for (Actor* pod : object().GetAllInChildren<Actor>()) BattleLink::Get().RemoveMark(*pod);
}

Routine SkillHeal::Heal() {
    healFX->SetActive(true);
    destroyable->spD->c = slowRatio * originSpeed;
    for (int pods = livePodCount(); pods > 0;) {
        co_await Seconds{healTime};
        // Leaves the cleaning up to OnLateUpdate, which switches the object off when the plane is
        // dead.
        if (!destroyable || !destroyable->IsAlive()) co_return;
        // Counted again after the wait, so that pods lost during it do not heal. Three left with a
        // healDamage of 5 give 15; none left give nothing and end the loop.
        pods = livePodCount();
        float& hp = destroyable->hpS->c;
        if (hp <= maxHp) hp += healDamage * static_cast<float>(pods);
    }
    EndHeal();
}

int SkillHeal::livePodCount() const {
    // A pod counts for as long as its object is active, and only direct children of the group are
    // looked at.
    return static_cast<int>(std::ranges::count_if(objs[skillCnt]->children(), &Object::activeSelf));
}

void SkillHeal::EndHeal() {
    isActive = false;
    healFX->SetActive(false);
    objs[skillCnt]->SetActive(false);
    destroyable->spD->c = originSpeed;
    // No call after the last group: three groups ask for two more uses.
    if (++skillCnt < std::ssize(objs)) activeTimer->CallBack(0);
    object().SetActive(false);
}

void SkillHeal::CheckAsset(AssetCheck& check) const {
    check.Require(myPlane && myPlane->Get<ActiveTimer>() && healFX, "it needs an effect and a plane with a timer");
    check.Require(object().activeSelf(), "it must be on at first, or the timer's call only prepares it");
}

}  // namespace vantoria
