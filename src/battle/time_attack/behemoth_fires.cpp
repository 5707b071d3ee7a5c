// The whale's wounds.
#include "battle/time_attack/behemoth.h"
#include "battle/time_attack/flow_manager.h"
#include "combat/units/turret.h"
#include "engine/core/random.h"
#include "engine/render/animator.h"

namespace vantoria {
namespace {

constexpr float kDamagePerTurret = 2379;
constexpr float kCertainDeath = 1000000;
constexpr int kSmallestFire = 20, kLargestFire = 59;

float RollFireSize() {
    return static_cast<float>(Random::game().Range(kSmallestFire, kLargestFire + 1));
}

void Kindle(const Object& original, Vec3 position, Object& carrier, float size) {
    Object& fire = original.Instantiate(Pose{position}, &carrier);
    fire.SetLocalScale(Vec3{size});
}

// Put down to the hits that brought it about.
void Wreck(Object& turret) {
    DmgInfo blow;
    blow.dmg = kCertainDeath;
    blow.hitPoint = turret.position();
    turret.Send(&HitReceiver::OnHit, blow);
}

// A loss that has been paid for already, or that nobody brought about.
void Dismantle(Object& turret) {
    if (Turret* gun = turret.Get<Turret>()) gun->Dismantle();
}

}  // namespace

void Behemoth::ComponentDestroyer(float damage) {
    poolDamaged += damage;
    if (poolDamaged <= kDamagePerTurret || DamageIndex >= std::ssize(Turrets)) return;
    poolDamaged = 0;
    TimeAttackFlowManager::ins->FirePos.push_back(BurnTurret(*Turrets[DamageIndex++], Wreck));
}

Routine Behemoth::BurnLostTurrets(size_t count) {
    // They have no hit points to lose until they have started.
    co_await NextFrame{};
    for (size_t i = 0; i < std::min(count, Turrets.size()); ++i) BurnTurret(*Turrets[i], Dismantle);
}

// A turret that is lost already has its fire.
Vec3 Behemoth::BurnTurret(Object& turret, void (*lose)(Object&)) {
    if (turret.activeSelf()) {
        Kindle(*FireObject, turret.position(), object().child(0), RollFireSize());
        lose(turret);
    }
    return turret.position();
}

// What is left of the guns goes with the whale. Only a kill pays for them.
void Behemoth::DestroyTurrets(bool isKilled) {
    for (const Ref<Object>& turret : Turrets) (isKilled ? Wreck : Dismantle)(*turret);
}

void Behemoth::DestroyWings() {
    if (std::exchange(WingsDestroyed, true)) return;
    object().child(0).Get<Animator>()->SetEnabled(false);
    const float size = RollFireSize();
    for (const Ref<Object>& engine : {LeftpropellerTr, RightpropellerTr}) {
        Kindle(*FireObject, engine->position(), *engine, size);
    }
}

}  // namespace vantoria
