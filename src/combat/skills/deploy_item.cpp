/*
 * Carries a mine or drone from its drop to its return to the pool. Arm resets the timers and
 * starts the light; after that each step first lets the item glide out, and only then follows a
 * target, works the fuse and turns the weapon. Follow and CheckFuse meet in checkExplosion, which
 * says whether the fuse may run. Both ways out, by blast and by age, pass through Retire.
 * SkillDeploy takes items from the pool and has to call Init on each, since a reused one still
 * holds its old state.
 */
#include "combat/skills/deploy_item.h"

#include "combat/actors/detector.h"
#include "combat/actors/side.h"
#include "combat/battle_link.h"
#include "combat/shots/explosion.h"
#include "combat/units/turret.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"
#include "foundation/layer.h"
#include "foundation/pool_manager.h"

namespace vantoria {
namespace {

constexpr float kRecoil = -2.5F;
constexpr float kLeastScatter = 100, kMostScatter = 200;
constexpr float kDeployPace = 2.5F;
constexpr float kSecondsPerSearch = 1;
constexpr float kSteering = 3;
constexpr float kSecondsPerFuseCheck = 0.3F;
constexpr float kBlastDamage = 30;
constexpr float kLightOnSeconds = 0.3F;
constexpr float kFastestBlink = 0.2F, kSlowestBlink = 0.9F;

}  // namespace

void DeployItem::Describe(Type<DeployItem>& type) {
    type.Inherit<Vehicle>();
    type.Field("life", &DeployItem::life);
    type.Field("lightGo", &DeployItem::lightGo);
    type.Field("isFollowing", &DeployItem::isFollowing);
    type.Field("activeRadius", &DeployItem::activeRadius);
    type.Field("followingSpeed", &DeployItem::followingSpeed);
    type.Field("isExplosive", &DeployItem::isExplosive);
    type.Field("checkRadius", &DeployItem::checkRadius);
    type.Field("explosionDelay", &DeployItem::explosionDelay);
    type.Field("explosionP", &DeployItem::explosionP);
    type.Field("hasWeapon", &DeployItem::hasWeapon);
    type.Check(&DeployItem::CheckAsset);
}

void DeployItem::Init(Vehicle& vehicle) {
    // Arm clears initVel, so it has to run before the throw is worked out below.
    Arm();
    Random& random = Random::game();
    const Vec3 direction = random.OnUnitSphere();
    const Vec3 scatter = direction * random.Range(kLeastScatter, kMostScatter);
    // The carrier's velocity counts backwards, 2.5 times over: at 40 forward the item gets 100 to
    // the rear, plus 100 to 200 in a random direction.
    initVel = (vehicle.rg ? vehicle.rg->velocity() * kRecoil : Vec3{}) + scatter;

    object().name = SpawnName{vehicle.object().tag}.AppendedTo(object().name);
    if (!hasStarted()) return;
    // Back from the pool, nothing starts by itself.
    Start();
    for (TurretBaseVehicle* gun : object().GetAllInChildren<TurretBaseVehicle>()) gun->Start();
}

void DeployItem::Start() {
    Vehicle::Start();
    // After Init this is skipped, as arming again would wipe out the throw.
    if (!isArmed) Arm();
}

void DeployItem::Arm() {
    isArmed = true;
    isReadyToExplosion = false;
    t_life = life;
    t_check = t_following = lightInterval = t_deploy = 0;
    t_explsoionDelay = explosionDelay;
    initVel = vel = {};
    targetToFollow = nullptr;
    if (lightGo) Restart(blinking, IEnum_light());
}

Routine DeployItem::IEnum_light() {
    while (true) {
        lightGo->SetActive(true);
        co_await Seconds{kLightOnSeconds};
        lightGo->SetActive(false);
        co_await Seconds{lightInterval};
    }
}

void DeployItem::OnStep() {
    const float dt = Time::stepLength();
    t_life -= dt;
    t_deploy += dt * kDeployPace;
    // t_deploy gains 2.5 a second, so the glide lasts 0.4 seconds while the speed falls evenly to
    // nothing. A throw of 150 carries the item about 30 units. Until then it neither follows, nor
    // checks its fuse, nor works its weapon, though its life is already running down.
    if (t_deploy <= 1) return object().SetPosition(object().position() + Lerp(initVel, Vec3{}, t_deploy) * dt);

    if (t_life > 0 && isFollowing) {
        Follow(dt);
    } else {
        // An item that does not follow is on the watch all the time, and one whose life is over
        // needs no target for its fuse to run.
        checkExplosion = true;
    }
    if (isExplosive) CheckFuse(dt);
    if (hasWeapon) WorkWeapon();
}

void DeployItem::Follow(float dt) {
    // A target without hit points is dropped before the search, so a new one can be found in the
    // same step.
    if (targetToFollow && targetToFollow->hpS && targetToFollow->hpS->c <= 0) targetToFollow = nullptr;
    t_following += dt;
    // The clock also runs while there is a target, so the search after a long chase comes at once;
    // without a target it comes once a second.
    if (t_following >= kSecondsPerSearch && !targetToFollow) {
        t_following = 0;
        targetToFollow =
            Detector::GetClosestActor(object().tag, object().position(), object(), activeRadius, Layer::CharacterOnly);
    }
    checkExplosion = bool(targetToFollow);
    if (!targetToFollow) return;
    diff = targetToFollow->object().position() - object().position();
    vel = Lerp(vel, Normalized(diff) * followingSpeed, dt * kSteering);
    object().SetPosition(object().position() + vel * dt);
}

// Works in ticks of 0.3 seconds. The fuse is lit by someone coming near or by the end of the
// item's life, and stays lit until Arm, but it only burns down while checkExplosion holds. A delay
// of 1 goes 0.7, 0.4, 0.1, -0.2, so the blast comes on the fourth tick.
void DeployItem::CheckFuse(float dt) {
    t_check += dt;
    if (t_check < kSecondsPerFuseCheck) return;
    t_check = 0;
    if (t_life <= 0) isReadyToExplosion = true;
    if (checkExplosion && isReadyToExplosion) {
        t_explsoionDelay -= kSecondsPerFuseCheck;
        if (t_explsoionDelay <= 0) return Explode();
    } else if (checkExplosion) {
        isReadyToExplosion = IsAnyoneNear();
    }
    // The pauses between flashes shrink as the fuse burns: 0.9 seconds with the whole delay left,
    // 0.69 with 0.7 of it, and close to 0.2 at the end.
    lightInterval = Lerp(kFastestBlink, kSlowestBlink, t_explsoionDelay / explosionDelay);
}

bool DeployItem::IsAnyoneNear() {
    Physics::Get().OverlapSphere(object().position(), checkRadius, Layer::CharacterOnly, nearby);
    // Its own colliders lie in the sphere as well and must not set it off.
    return std::ranges::any_of(nearby, [this](const Collider* each) { return !each->object().IsWithin(object()); });
}

void DeployItem::Explode() {
    Retire();
    DmgInfo blast;
    blast.dmg = kBlastDamage;
    blast.SetShooter(*this);
    PoolManager::ins->GetObjectFromPool(explosionP->object(), object().position(), Quat{})
        .Get<Explosion>()
        ->Init(blast);
}

void DeployItem::WorkWeapon() {
    // Height is left out, so the item turns towards its target without tilting. diff is the one
    // that Follow last worked out.
    if (targetToFollow) object().SetRotation(LookRotation({diff.x, 0, diff.z}));
    // An explosive item leaves its blinking and its end to CheckFuse.
    if (isExplosive) return;
    lightInterval = kSlowestBlink;
    if (t_life <= 0) Retire();
}

void DeployItem::Retire() {
    BattleLink::Get().RemoveMark(*this);
    // Whoever has it for a target lets go of what has no hit points.
    if (hpS) hpS->c = 0;
    // Takes off what Init appended, so that names do not grow with each reuse. Without a "_", find
    // gives npos and min keeps the whole name.
    object().name.resize(std::min(object().name.size(), object().name.find('_')));
    PoolManager::ins->ReturnObjToPoolCheckQueue(object());
}

void DeployItem::CheckAsset(AssetCheck& check) const {
    // CheckFuse divides by the delay, so it must not be zero.
    check.Require(!isExplosive || (explosionP && explosionDelay > 0), "a mine needs an explosion and a delay");
    check.Require(object().name.find('_') == std::string::npos, "its template's name must not hold a \"_\"");
}

void SkillDeploy::Describe(Type<SkillDeploy>& type) {
    type.Field("itemP", &SkillDeploy::itemP);
    type.Field("count", &SkillDeploy::count);
    type.Field("interval", &SkillDeploy::interval);
}

// An item only finds what is in front of it, so it starts out facing the carrier's enemy, or else its pursuers.
Routine SkillDeploy::Drop() {
    const Ref<Vehicle> carrier = object().GetInParent<Vehicle>();
    for (int i = 0; i < count && carrier->IsAlive(); ++i) {
        const Vec3 hatch = object().position();
        const Actor* foe = BattleLink::Get().GetClosetEnemy(carrier->object(), itemP->activeRadius, MarkType::None);
        const Quat heading = LookRotation(foe ? foe->object().position() - hatch : -object().forward());
        PoolManager::ins->GetObjectFromPool(itemP->object(), hatch, heading).Get<DeployItem>()->Init(*carrier);
        co_await Seconds{interval};
    }
    // Off again, so that the next switching on runs Drop anew. With a count of 3 and an interval
    // of 0.5 that is 1.5 seconds after the first item.
    object().SetActive(false);
}

}  // namespace vantoria
