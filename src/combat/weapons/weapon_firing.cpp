// The trigger, the shots and the reload.
#include "combat/flight/cam_effect.h"
#include "combat/metres.h"
#include "combat/shots/shot_missile.h"
#include "combat/vehicles/vehicle.h"
#include "combat/weapons/vehicle_part_weapon.h"
#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "foundation/pool_manager.h"

namespace vantoria {
namespace {

// How often a held trigger looks for a refilled magazine, 20 times a second.
constexpr float kEmptyPollSeconds = 0.05F;
constexpr float kMuzzleFlashSeconds = 0.05F;
constexpr float kMachineGunShake = 0.1F;
constexpr float kBestPilotAccuracy = 0.3F;
constexpr float kMissileForce = 10;
constexpr float kRailLaunchShare = 0.6F;  // Of the plane's speed, for a missile that does not drop first.
constexpr float kSalvoYaw = 120;

}  // namespace

void VehiclePartWeapon::Use(bool isOn) {
    if (!v) return;
    if (isMachineGun()) {
        UseMachineGun(isOn);
    } else if (isOn) {
        // Salvo weapons ignore the release; a press sends out the full number of salvos.
        UseSalvo();
    }
}

void VehiclePartWeapon::UseMachineGun(bool isOn) {
    // Only the press is refused during a reload. A release must get through, or the weapon would
    // go on firing once the magazine is full.
    if (isOn && isReloading) {
        if (isLocal) BattleLink::Get().Warn("Reloading");
        return;
    }
    isOnUse = isOn;
    // The former loop may still be waiting out its pause after a quick release and press.
    // Restarting it keeps two loops from firing side by side.
    if (isOn) Restart(firing, FireMachineGun());
}

Routine VehiclePartWeapon::FireMachineGun() {
    while (isOnUse && v) {
        // A round is spent per pass, not per fire point: two fire points send out two shots for
        // one round.
        if (shotsInMag >= 1) {
            FireShots();
            PlayFireSound();
            shotsInMag -= 1;
            ShowAmmo();
        }
        // Tested after the shot, so the last round starts the reload in the same pass. The loop
        // keeps running while the trigger is held and resumes fire without a new press.
        const bool isEmpty = shotsInMag < 1;
        ShakeCamera(!isEmpty);
        if (isEmpty && !isReloading) reloading = Run(Reload());

        const float pause = isEmpty ? kEmptyPollSeconds : Current(Stat::Type::ShotInterval);
        co_await Seconds{pause};
    }
    ShakeCamera(false);
}

void VehiclePartWeapon::ShakeCamera(bool isFiring) {
    if (!isLocal || !v) return;
    v->shakeAddByFire = isFiring ? kMachineGunShake : 0;
    v->fovAddByFire = isFiring ? Current(Stat::Type::ZoomFovDelta) : 0;
}

bool VehiclePartWeapon::CheckCanFire(bool isOn) const {
    if (!isOn) return false;
    // Looked at first, because isReloading also stays set when the stock is empty and the player
    // should then read that the ammunition is gone.
    const bool isExhausted = Current(Stat::Type::ShotTotal) <= 0;
    if (!isExhausted && !isReloading) return true;
    BattleLink::Get().Warn(isExhausted ? "AmmoExhausted" : "Reloading");
    LogInfo("{}", isExhausted ? "탄약부족" : "재장전중");
    return false;
}

void VehiclePartWeapon::UseSalvo() {
    if (isLocal) {
        if (!CheckCanFire(true)) return;
        BattleLink& battle = BattleLink::Get();
        // Comes before the stock is reduced, so a press without a full lock costs nothing.
        if (fireType == WeaponType::GuidedShot && battle.lockOnRatio() < 1) return battle.Warn("NoLockedOn");
        // A press costs one unit however many shots it sends: with 3 salvos from 2 fire points, 6
        // shots go out for 1. Weapons that are not local skip this and do not use up their stock.
        statSd.at(Stat::Type::ShotTotal)->c -= 1;
        ShowAmmo();
    } else if (isReloading) {
        return;
    }
    // Set before the first salvo and cleared at the end of the reload, so a press in between
    // cannot start a second burst.
    isReloading = true;
    Restart(firing, FireSalvos());
}

Routine VehiclePartWeapon::FireSalvos() {
    const int salvos = static_cast<int>(Current(Stat::Type::ShotsPerFire));
    const float interval = Current(Stat::Type::ShotInterval);
    // The vehicle is checked again before each salvo, since it may be gone after the wait.
    for (int salvo = 0; salvo < salvos && v; ++salvo) {
        if (tag0 == Tag::GuideMissile) {
            LaunchMissiles(salvo);
        } else {
            FireShots();
        }
        if (isLocal && v->camEffect) v->camEffect->DoHitShake(0.75F, 1.25F, 0.75F, 0.02F, 30);
        // With no interval all salvos leave in one frame and share a single sound; otherwise each
        // has its own.
        if (interval > 0 || salvo == 0) PlayFireSound();
        if (interval > 0) co_await Seconds{interval};
    }

    // An empty stock starts no reload, which leaves isReloading set until RefillAmmo.
    if (Current(Stat::Type::ShotTotal) > 0) {
        reloading = Run(Reload());
    } else {
        ShowAmmo();
    }
}

DmgInfo VehiclePartWeapon::MakePacket() const {
    DmgInfo d;
    d.p = shotP;
    d.dmg = Current(Stat::Type::Power);
    d.forceMag = Current(Stat::Type::ForceMag);
    d.speed = Current(Stat::Type::Speed);
    d.to = v->enemy;
    d.SetShooter(turret ? static_cast<Actor&>(*turret) : *v);
    return d;
}

void VehiclePartWeapon::FireShots() {
    for (int i = 0; i < std::ssize(fireRoots); ++i) {
        if (!fireRoots[i]) continue;
        // Each fire point gets a packet of its own, so a shot that drops its target does not take
        // it from the next.
        Shot(MakePacket(), *fireRoots[i], stat(Stat::Type::MaxDist), stat(Stat::Type::Tracking),
             Current(Stat::Type::SpreadAng), i);
    }
}

void VehiclePartWeapon::Shot(DmgInfo d, Object& fireRoot, const Stat::S& maxDistS, const Stat::S& trackingS,
                             float spreadAng, int i) {
    Random& random = Random::game();
    if (d.to && isLocal) BattleLink::Get().SetAttackedActor(d.to.get());
    if (d.to && RollAimAssist(*d.to, fireRoot, maxDistS.c, trackingS.c)) {
        fireRoot.LookAt(d.to->object().position());
        fireRoot.Rotate(random.OnUnitSphere() * spreadAng);
    } else {
        // Set from the mount's own forward direction, which also wipes out the aim that an earlier
        // assisted shot left on this fire point. Without a target the shot simply flies straight
        // with spread.
        fireRoot.SetLocalRotation(Euler(random.InsideUnitSphere() * spreadAng));
        d.to = nullptr;
    }

    d.fireRoot = fireRoot;
    vantoria::Shot& shot = PoolManager::ins->GetShot(*shotP, fireRoot.position(), fireRoot.rotation());
    shot.Init(d);
    for (const Ref<Drawable>& ren : shot.rens) {
        if (dynamic_cast<EffectRenderer*>(ren.get())) ren->material()->SetFloat("_Intens", intens);
    }
    shot.object().SetLocalScale(Vec3{shotSize});
    Run(FlashMuzzle(i));
}

bool VehiclePartWeapon::RollAimAssist(const Actor& target, const Object& fireRoot, float maxDist,
                                      float tracking) const {
    const float metres = kMetresPerUnit * distance(fireRoot.position(), target.object().position());
    // 1 at the muzzle and 0 at full range. For a weapon that is not local, with a range of 1000 m,
    // a target at 250 m and tracking of 1, nearness is 0.75, accuracy 0.3 * 0.75 = 0.225, and the
    // chance 0.225 * 0.75, about 0.17.
    const float nearness = (maxDist - metres) / maxDist;
    const float accuracy = isLocal ? BattleLink::Get().accuracyFactor() : Lerp(0, kBestPilotAccuracy, nearness);
    return Random::game().Value() < Lerp(0, accuracy * tracking, nearness);
}

void VehiclePartWeapon::LaunchMissiles(int salvo) {
    DmgInfo d = MakePacket();
    // Missiles count as the vehicle's own, even where MakePacket named a turret.
    d.SetShooter(*v);
    d.forceMag = kMissileForce;
    // The Speed stat becomes the limit, and the missile starts from the vehicle's forward speed:
    // at 100 it leaves with 60, or with 100 if it drops first.
    d.maxSpeed = d.speed;
    d.speed = v->relVel.z * (isGravityShot ? 1 : kRailLaunchShare);
    if (isLocal) BattleLink::Get().SetAttackedActor(d.to.get());

    for (int i = 0; i < std::ssize(fireRoots); ++i) {
        if (!fireRoots[i]) continue;
        Object& fireRoot = *fireRoots[i];
        // Turns each salvo 120 degrees from the one before: 0, 120, 240, and the fourth again like
        // the first.
        fireRoot.SetLocalRotation(Euler(0, kSalvoYaw * salvo, 0));
        d.fireRoot = fireRoot;
        vantoria::Shot& shot = PoolManager::ins->GetShot(*shotP, fireRoot.position(), fireRoot.rotation());
        shot.Init(d);
        if (const auto* missile = dynamic_cast<ShotMissile*>(&shot)) {
            for (const Ref<TrailRenderer>& trail : missile->trails) trail->material()->SetFloat("_Inten", intens);
        }
        Run(FlashMuzzle(i));
    }
}

Routine VehiclePartWeapon::FlashMuzzle(int i) {
    if (i >= std::ssize(muzzlePtcs) || !muzzlePtcs[i]) co_return;
    // A copy of the reference, because unequipping can empty the list during the wait.
    const Ref<Object> flash = muzzlePtcs[i];
    flash->SetActive(true);
    co_await Seconds{kMuzzleFlashSeconds};
    if (flash) flash->SetActive(false);
}

void VehiclePartWeapon::PlayFireSound() {
    if (shotP->fireSoundP) PoolManager::ins->GetObjectFromPool(*shotP->fireSoundP, object(), Vec3{}, Quat{});
}

void VehiclePartWeapon::HitedEmp() {
    if (v) Run(Reload());
}

// Switching the vehicle off ends a salvo or a reload, but not the lock that it holds.
void VehiclePartWeapon::OnEnable() {
    // With an empty stock the lock has to remain, as a reload would end it without any ammunition.
    // A reload that was cut short starts again from its full time.
    const bool canReload = isMachineGun() || Current(Stat::Type::ShotTotal) > 0;
    if (v && isReloading && canReload) Restart(reloading, Reload());
}

Routine VehiclePartWeapon::Reload() {
    BeginReload();
    const float seconds = Current(Stat::Type::ReloadTime);
    // Counted apart from the field, or a reload forced on top of another would make both run twice as fast.
    for (float left = seconds; left > 0;) {
        left -= Time::deltaTime();
        reloadLeftT = left;
        if (selectBtn) selectBtn->UpdateCoolTime(InverseLerp(0, seconds, left));
        co_await NextFrame{};
    }
    EndReload();
}

void VehiclePartWeapon::BeginReload() {
    isReloading = true;
    if (isLocal && type == Type::Vulcan) {
        PoolManager::ins->GetObjectFromPool("reloadStart", object().position(), Quat{});
    }
    if (btn == HudButton::Weapon0 && v) v->Rpc_toggleWeapon(0, 0, false);
    ShowAmmo();
}

void VehiclePartWeapon::EndReload() {
    // Filled only when the time is up, and before ShowAmmo, which reads it. A machine gun loop
    // that waits on an empty magazine fires again at its next look.
    shotsInMag = isMachineGun() ? Current(Stat::Type::MagSize) : 0;
    ShowAmmo();
    if (btn == HudButton::Weapon0 && v) v->Rpc_toggleWeapon(0, 0, true);
    isReloading = false;
    if (isLocal) PoolManager::ins->GetObjectFromPool("reloadEnd", object().position(), Quat{});
}

}  // namespace vantoria
