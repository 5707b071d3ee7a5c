/*
 * A turret is created disabled. TurretBaseVehicle::Start settles its side, marks it and calls
 * OnEquip, and ForceStart then reads its stats, arms the weapon and enables it. From there
 * OnUpdate runs Search while there is no target and Track while there is one, and DropTarget leads
 * from the second back to the first. OnHit and Dismantle both end in Fall, which reports the death
 * and switches the object off.
 */
#include "combat/units/turret.h"

#include "combat/actors/hit_effect.h"
#include "combat/actors/side.h"
#include "combat/battle_link.h"
#include "combat/units/wreck.h"
#include "combat/weapons/vehicle_part_weapon.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"
#include "foundation/jmethod.h"

namespace vantoria {
namespace {

constexpr float kStatMultiple = 0.7F;
// This goes through OnHit like other damage, so it has to stay above the health of the toughest
// turret.
constexpr float kCarrierLostDamage = 9911;

constexpr float kSecondsPerSearch = 0.5F;
constexpr float kSecondsPerLook = 0.1F;
constexpr float kAimInterval = 0.2F;
constexpr float kLongestPress = 3;
constexpr float kFramesOfLead = 20;
constexpr float kFiringCone = 0.85F;

bool HasSide(const Object& object) {
    return object.tag == kPlayerSide || object.tag == kEnemySide || object.tag == kHostileSide;
}

bool HoldsSpawnData(const Object& object) {
    return object.name.find('_') != std::string::npos;
}

SpawnName SpawnNameOf(const Object& object) {
    const std::string_view firstWord = std::string_view(object.name).substr(0, object.name.find(' '));
    // A name that cannot be read as a spawn name puts its object on the enemy side.
    return SpawnName::OfActor(firstWord).value_or(SpawnName{std::string(kEnemySide)});
}

// Turns the joint as far towards the aim as it can go about that one axis of its own.
void TurnJoint(const Ref<Object>& joint, Quat aim, Vec3 axis) {
    if (!joint) return;
    joint->SetRotation(aim);
    // The world aim is set first, and this then keeps one of the local angles that result: (10,
    // 30, 0) times kUp leaves (0, 30, 0).
    joint->SetLocalRotation(Euler(EulerAngles(joint->localRotation()) * axis));
}

}  // namespace

void Turret::Describe(vantoria::Type<Turret>& type) {
    type.Inherit<VehiclePart>();
    type.Field("angYRoot", &Turret::angYRoot);
    type.Field("angXRoot", &Turret::angXRoot);
    type.Field("fireRootRoot", &Turret::fireRootRoot);
    type.Field("weapon", &Turret::weapon);
    type.Field("hitEffect", &Turret::hitEffect);
    type.Field("canBeHitted", &Turret::canBeHitted);
    type.Check(&Turret::CheckAsset);
}

void Turret::DestroyAllOn(const Object& carrier, const DmgInfo& lastHit) {
    DmgInfo blow;
    blow.from = lastHit.from;
    blow.side = lastHit.side;
    blow.dmg = kCarrierLostDamage;
    // A turret that has already fallen ignores the blow, so its death is not reported twice.
    for (Turret* turret : carrier.GetAllInChildren<Turret>()) turret->OnHit(blow);
}

void Turret::OnCreate() {
    // OnUpdate needs the stats and the equipped weapon, which are there only after ForceStart.
    SetEnabled(false);
    viewId = BattleLink::Get().MakeViewId();
    vehicle = object().Get<TurretBaseVehicle>();
    if (vehicle) vehicle->fullName = fullName;
    if (auto* ownGun = object().Get<VehiclePartWeapon>()) ownGun->fullName = fullName;
}

void Turret::OnDisable() {
    // Fall does not remove the mark itself, as switching the object off leads here.
    if (!isApplicationQuitting()) BattleLink::Get().RemoveMark(*this);
}

void Turret::OnEquip(Vehicle& carrier) {
    VehiclePart::OnEquip(carrier);
    if (HasSide(carrier.object())) return ForceStart(carrier.object().tag);

    // Without a side from the carrier, side and level come from the turret's own name, which is
    // brought into shape first if it has no underscore.
    if (!HoldsSpawnData(object())) object().name = SpawnName::Normalize(object().name);
    ForceStart(SpawnNameOf(object()).side);
}

void Turret::ForceStart(std::string side) {
    if (Collider* collider = canBeHitted ? nullptr : object().Get<Collider>()) collider->SetEnabled(false);
    // Cuts "Gun_R_1 (2)" down to "Gun_R_1". Without a space find gives npos, and the minimum keeps
    // the whole name.
    object().name.resize(std::min(object().name.size(), object().name.find(' ')));

    // Level and boss rank come from the carrier's name when the carrier has a side, otherwise from
    // the turret's own.
    const SpawnName spawn = SpawnNameOf(HasSide(v->object()) ? v->object() : object());
    statSd = StatStatic::ToDicAndApplyLv(statSs, statSs, spawn.level, true, spawn.isBoss, kStatMultiple);
    hpS = statSd.at(Stat::Type::Hp);

    weapon->OnEquip(*v);
    weapon->turret = this;
    JMethod::ChangeTagsRecursively(object(), side);
    DropTarget();
    SetEnabled(true);
}

void Turret::OnHit(const DmgInfo& d) {
    // Before ForceStart there is no hpS, and a hit does nothing. The second test lets a turret
    // fall only once.
    if (!hpS || hpS->c <= 0) return;
    hpS->AddC(-d.dmg);
    if (d.isFromPlayer()) BattleLink::Get().OnEnemyHit(*this, d);
    if (hpS->c > 0) {
        if (hitEffect) hitEffect->DoHitParticle();
        return;
    }
    Fall(&d);
}

void Turret::Dismantle() {
    if (!hpS || hpS->c <= 0) return;
    hpS->SetC(0);
    Fall(nullptr);
}

void Turret::Fall(const DmgInfo* d) {
    if (hitEffect) hitEffect->DoExplosionParticle();
    BattleLink::Get().OnActorDestoyed(*this, d);
    // The wreck is that of the vehicle on the same object, and has to be moved out before the
    // object is switched off.
    if (vehicle) LeaveWreck(*vehicle);
    object().SetActive(false);
}

float Turret::range() const {
    return statSd.at(Stat::Type::DetectDist)->c;
}

void Turret::OnUpdate() {
    const float dt = Time::deltaTime();
    if (targetActor) {
        Track(dt);
    } else {
        Search(dt);
    }
}

void Turret::Search(float dt) {
    // Track counts towards its next aim with this same timer, so a change between the two carries
    // over what has been counted.
    t_checkTarget += dt;
    if (t_checkTarget <= kSecondsPerSearch) return;
    t_checkTarget = 0;
    DropTarget();
    targetActor = BattleLink::Get().GetClosetEnemy(object(), range(), MarkType::None);
    if (targetActor) targetRg = targetActor->rg;
}

// The aim timer only gains a frame's time at each look, so a turret lays its gun anew every second or two. That lag is
// what lets a plane that keeps turning get through.
void Turret::Track(float dt) {
    t_ += dt;
    if (t_ < kSecondsPerLook) return;
    t_ = 0;
    if (targetActor->hpS && targetActor->hpS->c <= 0) return DropTarget();

    // The lead is the way that the target covers in 20 frames of the present length: at a speed of
    // 60 and a dt of 0.02 that is 60 * 0.02 * 20 = 24. A target without a body is aimed at where
    // it stands.
    targetPos =
        targetRg ? targetRg->position() + targetRg->velocity() * dt * kFramesOfLead : targetActor->object().position();
    diff = targetPos - (angXRoot ? *angXRoot : object()).position();
    if (length(diff) > range()) return DropTarget();

    t_checkTarget += dt;
    // At 50 frames a second each look adds 0.02, so an aim takes about ten looks, or one second.
    if (t_checkTarget <= kAimInterval) return;
    t_checkTarget = 0;
    t_attack += kAimInterval;
    // t_attack grows by 0.2 per aim and not by the time that has passed, so a press ends after
    // about 15 aims. WorkTrigger below can then press again in the same call.
    if (isOnAttack && t_attack > kLongestPress) {
        t_attack = 0;
        isOnAttack = false;
    }

    if (dot(diff, object().up()) <= 0) return DropTarget();
    Aim();
    WorkTrigger();
}

void Turret::Aim() {
    const Quat aim = LookRotation(diff, object().up());
    TurnJoint(angYRoot, aim, kUp);
    TurnJoint(angXRoot, aim, kRight);
    if (fireRootRoot) fireRootRoot->SetRotation(aim);
}

void Turret::WorkTrigger() {
    if (isOnAttack) {
        // The next aim presses again, which is what a launcher needs.
        if (!weapon->isReloading) isOnAttack = false;
        return;
    }
    v->enemy = targetActor;
    // The gun has to point within about 32 degrees of the target, whose cosine is 0.85. A turret
    // without a pitch joint fires untested.
    if (angXRoot && dot(angXRoot->forward(), Normalized(diff)) <= kFiringCone) return;
    t_attack = 0;
    isOnAttack = true;
    weapon->Use(true);
}

// Between two presses isOnAttack is clear while a machine gun still runs, so the trigger is let go either way.
void Turret::DropTarget() {
    targetActor = nullptr;
    targetRg = nullptr;
    t_attack = 0;
    isOnAttack = false;
    weapon->Use(false);
}

void Turret::CheckAsset(AssetCheck& check) const {
    check.Require(object().Get<TurretBaseVehicle>(), "it needs a TurretBaseVehicle of its own");
    check.Require(object().Get<Actor>() == this, "it must be the first actor on its object, or no step sees it die");
    check.Require(!object().parent() || SpawnName::OfActor(object().name), "it needs a name such as \"Gun_R_1\"");
    check.Require(StatStatic::Find(statSs, Stat::Type::Hp) && StatStatic::Find(statSs, Stat::Type::DetectDist),
                  "it needs an Hp and a DetectDist");
    if (!check.Require(bool(weapon), "it has no weapon")) return;
    check.Require(weapon->btn != HudButton::Weapon0, "its gun must not be on Weapon0, whose reload is a plane's");
    check.Require(!weapon->fireRoots.empty(), "its gun has no fire points");
}

void TurretBaseVehicle::Describe(Type<TurretBaseVehicle>& type) {
    type.Inherit<Vehicle>();
    type.Field("turret", &TurretBaseVehicle::turret);
    type.Check(&TurretBaseVehicle::CheckAsset);
}

void TurretBaseVehicle::Start() {
    isAi = true;
    // This comes first, as the mark below and the turret's OnEquip both read the tag.
    TakeSide();
    const bool isEnemy = object().tag != kPlayerSide;
    BattleLink::Get().AddMark({markType, &object(), turret.get(), isEnemy, isBoss, showMark, JLang::ToStr(fullName)});
    turret->OnEquip(*this);
}

void TurretBaseVehicle::TakeSide() {
    // The search starts at the parent, as on its own object it would find this very vehicle.
    const Vehicle* carrier = object().parent() ? object().parent()->GetInParent<Vehicle>() : nullptr;
    const bool takesCarriers = carrier && HoldsSpawnData(carrier->object()) && HasSide(carrier->object());
    object().tag = takesCarriers ? carrier->object().tag : SpawnNameOf(object()).side;
}

void TurretBaseVehicle::CheckAsset(AssetCheck& check) const {
    check.Require(turret && turret->markType == markType, "it needs a turret with the same markType");
}

}  // namespace vantoria
