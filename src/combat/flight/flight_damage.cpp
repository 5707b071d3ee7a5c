// Being hit, and going down.
#include <limits>

#include "combat/battle_link.h"
#include "combat/flight/flight.h"
#include "combat/flight/flight_ai.h"
#include "combat/vehicles/vehicle_part.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/animation/acurve_manager.h"
#include "foundation/pool_manager.h"

namespace vantoria {
namespace {

constexpr float kControlRegainedPerSecond = 0.75F;
constexpr float kFallSeconds = 1;
constexpr float kSecondsUntilRetired = 2;

// Without a rebound a plane that dives into the sea stands there on its nose, unharmed, for good.
constexpr float kRebound = 0.5F;
constexpr float kLeastReboundSpeed = 10;

void Blast(DeathBlast kind, const Object& plane) {
    const Object* original = BattleLink::Get().BlastTemplate(kind);
    if (original) PoolManager::ins->GetObjectFromPool(*original, plane.position(), plane.rotation());
}

// A turret's kills go to what carries it.
Controllable* KillerOf(const DmgInfo& d) {
    if (const auto* turret = dynamic_cast<VehiclePart*>(d.from.get())) return turret->v.get();
    return dynamic_cast<Controllable*>(d.from.get());
}

}  // namespace

void Flight::OnHit(const DmgInfo& d) {
    BattleLink& battle = BattleLink::Get();
    if (battle.isOver() || isSheltered || !IsAlive() || d.IsFriendlyTo(object())) return;
    if (d.from) {
        Rpc_onHit(d.from->viewId, hpS->c, d.dmg);
    } else {
        Rpc_onHit(hpS->c, d.dmg);
    }
    if (d.isFromPlayer()) battle.OnEnemyHit(*this, d);
}

void Flight::Rpc_onHit(float, float dmg) {
    TakeDamage(dmg, nullptr);
}

void Flight::Rpc_onHit(int fromPVid, float, float dmg) {
    Actor* attacker = fromPVid == 0 ? nullptr : BattleLink::Get().FindMarkedActor(fromPVid);
    // The shooter may have died and come back on this side while its shot was under way.
    const bool hasChangedSides = attacker && attacker->object().tag == object().tag;
    TakeDamage(dmg, hasChangedSides ? nullptr : attacker);
}

void Flight::OnContact(const Contact& contact) {
    if (!isLocal) return;
    DmgInfo crash;
    crash.dmg = contact.impulse;
    OnHit(crash);
    rg->AddVelocityChange(contact.normal * std::max(kLeastReboundSpeed, kRebound * contact.impulse / rg->mass));
    PoolManager::ins->GetObjectFromPool("hit_collision", object().position(), Quat{});
}

void Flight::TakeDamage(float dmg, Actor* attacker) {
    if (!IsAlive()) return;
    hpS->AddC(-dmg);
    if (FlightAI* pilot = isAi ? object().Get<FlightAI>() : nullptr) pilot->OnAttacked(attacker);
    UpdateUIHp(-dmg);
    UpdateHitTrail();
    controllabilty = 0;

    if (IsAlive()) return Restart(reacting, Recover());
    DmgInfo lastHit;
    lastHit.dmg = dmg;
    if (attacker) lastHit.SetShooter(*attacker);
    Restart(reacting, GoDown(lastHit));
}

void Flight::UpdateUIHp(float delta) {
    OnHpChanged.Raise(*this, hpS->c, hpS->m, delta);
}

void Flight::OnHealed(float amount) {
    UpdateUIHp(amount);
    UpdateHitTrail();
}

Routine Flight::Recover() {
    while (controllabilty < 1) {
        controllabilty += Time::deltaTime() * kControlRegainedPerSecond;
        meshAngZAddByHit = ACurveManager::ins->hitShake.Evaluate(controllabilty);
        co_await NextFrame{};
    }
    controllabilty = 1;
    meshAngZAddByHit = 0;
}

Routine Flight::GoDown(DmgInfo d) {
    if (isAi) SetEnabled(false);
    if (FlightAI* pilot = object().Get<FlightAI>()) pilot->Stop();
    UseWeapon0(false);
    UseWeapon1(false);
    ReportDeath(d);
    Tumble();
    Blast(DeathBlast::Plane, object());
    co_await Seconds{kFallSeconds};

    Blast(DeathBlast::Wreck, object());
    rg->SetKinematic(true);
    col->SetEnabled(false);
    if (meshRoot) meshRoot->SetActive(false);
    co_await Seconds{kSecondsUntilRetired};

    Retire();
}

void Flight::ReportDeath(const DmgInfo& d) {
    if (Controllable* killer = KillerOf(d)) {
        killer->Rpc_syncInfo(killer->rankIdx, killer->kills + 1, killer->deaths, killer->survivalTime);
    }
    BattleLink& battle = BattleLink::Get();
    battle.RemoveMark(*this);
    battle.OnActorDestoyed(*this, &d);
    Rpc_syncInfo(rankIdx, kills, deaths + 1, battle.playTime());
    object().Send(&ActorWatcher::OnActorKilled, d);
}

void Flight::Retire() {
    object().name = s->id;
    OnActorDestroyed();
    ShakeOffMissiles();
    ShakeOffShots(std::numeric_limits<float>::infinity());
    // The director goes on steering the player's plane, so nobody else may be given it.
    if (isLocal) return object().SetActive(false);

    CutTies();
    PoolManager::ins->ReturnObjToPoolCheckQueue(object());
}

// Whoever takes it from the pool gets a plane that belongs to nobody.
void Flight::CutTies() {
    ClearPart();
    s->partSs.clear();
    // A stage may have placed it at a size of its own.
    if (const Vehicle* original = s->p()) restScale = original->object().localScale();
    object().SetLocalScale(restScale);
    isBoss = isElite = isImportant = isOwnedByPlayer = false;
    enemy = priorTarget = priorProtect = nullptr;
    leader = nullptr;
    subs.clear();
    onDestory.Clear();
    OnHpChanged.Clear();
    OnBoostChanged.Clear();
}

}  // namespace vantoria
