/*
 * Reacts to a steerable actor flying through the trigger. A speed ring pushes whoever touches it
 * and stays; the other kinds respond only to the local player, go through Collect and are
 * destroyed. Both show the collect effect first, if one is set.
 */
#include "combat/actors/collectable_item.h"

#include "combat/actors/controllable.h"
#include "combat/battle_link.h"
#include "data/user.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"
#include "foundation/animation/acurve_manager.h"
#include "foundation/pool_manager.h"
#include "foundation/sound/audio_manager.h"

namespace vantoria {
namespace {

constexpr int kRubies = 10;
constexpr float kSpeedUpSeconds = 2;
constexpr float kSpeedUpPush = 90;

}  // namespace

void CollectableItem::Describe(vantoria::Type<CollectableItem>& type) {
    type.Inherit<Actor>();
    type.Field("lMask", &CollectableItem::lMask);
    type.Field("type", &CollectableItem::type);
    type.Field("addRader", &CollectableItem::addRader);
    type.Field("aClip_destroy", &CollectableItem::aClip_destroy);
    type.Field("collectFxP", &CollectableItem::collectFxP);
}

void CollectableItem::OnStart() {
    if (!addRader) return;
    BattleLink::Get().AddMark({.type = markType, .tr = &object(), .actor = this, .name = JLang::ToStr(fullName)});
}

void CollectableItem::OnTriggerEnter(Collider& other) {
    // lMask holds one bit per layer: an object on layer 8 passes only if bit 8 is set.
    if (object().isDoomed() || (lMask >> other.object().layer() & 1) == 0) return;
    ctrl = other.object().Get<Controllable>();
    if (!ctrl) return;
    if (type != Type::Speed && !ctrl->isLocal) return;
    if (collectFxP) PoolManager::ins->GetObjectFromPool(*collectFxP, object().position(), Quat{});
    if (type == Type::Speed) {
        if (ctrl->rg) Run(SpeedUp(ctrl->rg));
    } else {
        Collect();
    }
}

void CollectableItem::Collect() {
    if (type == Type::Ruby) User::ins->ChangeRewardable(Rewardable::Q("ruby", kRubies));
    // The collector is told of a refill, and the clip isn't played from here.
    if (type == Type::SecondaryRefill) {
        ctrl->OnCollectItem(*this);
    } else if (AudioManager::ins) {
        AudioManager::ins->Play(aClip_destroy);
    }
    BattleLink::Get().RemoveMark(*this);
    object().Destroy();
}

// The body comes as a parameter because ctrl changes with the next touch, while the push lasts
// about 2 seconds. The loop tests it at every step, as the body may be gone by then.
Routine CollectableItem::SpeedUp(Ref<Rigidbody> body) {
    // Chosen once at the start: an actor drifting to its right rolls one way, any other the
    // opposite way.
    const float side = dot(body->velocity(), body->pose().right()) > 0 ? 1 : -1;
    for (float t = 0; body && t < 1;) {
        t += Time::stepLength() / kSpeedUpSeconds;
        const float strength = ACurveManager::ins->oohzz.Evaluate(t);
        body->AddVelocityChange(kForward * strength * kSpeedUpPush, Axes::Own);
        body->AddAngularVelocityChange(kForward * strength * side, Axes::Own);
        co_await NextStep{};
    }
}

}  // namespace vantoria
