// Mounting a weapon, and what it shows of its ammunition.
#include "combat/weapons/vehicle_part_weapon.h"

#include "combat/flight/flight.h"
#include "combat/shots/shot_laser.h"
#include "combat/shots/shot_missile.h"
#include "engine/core/number_text.h"
#include "engine/scene/type.h"
#include "foundation/pool_manager.h"

namespace vantoria {
namespace {

struct FirePoint {
    const char* name;
    Vec3 position;
};

constexpr FirePoint kFirePoints[] = {
    {"fRoot1", {0, -2, 5}}, {"fRoot2", {-3, -2, 1}}, {"fRoot3", {3, -2, 1}}, {"fRoot4", {-2, -2, 1}},
    {"fRoot5", {2, -2, 1}}, {"fRoot6", {-4, -2, 1}}, {"fRoot7", {4, -2, 1}},
};

// A plane's shots start clear below its body. Its flashes are shown higher, where the guns are.
constexpr Vec3 kGunsAboveFirePoint{0, 1.5F, 1};

// The nose, the wings, both, or two under each wing.
std::span<const FirePoint> FirePointsFor(int count) {
    // The index of the first point for each count, so that one table serves all layouts: 1 takes
    // fRoot1, 2 takes fRoot2 and fRoot3, 3 takes the first three, and 4 starts at index 3 and
    // takes fRoot4 to fRoot7.
    constexpr size_t kFirstByCount[] = {0, 0, 1, 0, 3};
    // A count outside 0 to 4 gives no points, and a weapon without fire points launches nothing.
    if (count < 0 || count >= std::ssize(kFirstByCount)) return {};
    return std::span(kFirePoints).subspan(kFirstByCount[count], count);
}

}  // namespace

void VehiclePartWeapon::Describe(vantoria::Type<VehiclePartWeapon>& type) {
    type.Inherit<VehiclePart>();
    type.Field("fireType", &VehiclePartWeapon::fireType);
    type.Field("lockOnType", &VehiclePartWeapon::lockOnType);
    type.Field("fireRootCnt", &VehiclePartWeapon::fireRootCnt);
    type.Field("shotP", &VehiclePartWeapon::shotP);
    type.Field("muzzlePtcP", &VehiclePartWeapon::muzzlePtcP);
    type.Field("enemyMuzzlePtcP", &VehiclePartWeapon::enemyMuzzlePtcP);
    type.Field("fireRoots", &VehiclePartWeapon::fireRoots);
    type.Field("intens", &VehiclePartWeapon::intens);
    type.Field("shotSize", &VehiclePartWeapon::shotSize);
    type.Check(&VehiclePartWeapon::CheckAsset);
}

const Stat::S& VehiclePartWeapon::stat(Stat::Type kind) const {
    // Static, so that the reference returned for a missing stat stays valid after the call.
    static const Stat::S none;
    const auto found = std::ranges::find(statSs, kind, [](const auto& each) { return each->t; });
    return found == statSs.end() ? none : **found;
}

void VehiclePartWeapon::ApplyLv(bool isAi) {
    for (const std::shared_ptr<Stat::S>& each : statSs) {
        each->l = static_cast<float>(s->l);
        each->ApplyLv(isAi, false, 1);
        // Hit points keep their current value; the other stats start full at the new level.
        if (each->t != Stat::Type::Hp) each->c = each->m;
    }
}

void VehiclePartWeapon::OnEquip(Vehicle& vehicle) {
    VehiclePart::OnEquip(vehicle);
    // The instance comes from the pool and may still carry the routines, button and turret of its
    // last use.
    ForgetLastOwner();
    isAi = vehicle.isAi;
    const bool isOnBoss = SpawnName::MarksBoss(vehicle.object().name);
    statSd = StatStatic::ToDicAndApplyLv(statSs, statSs, s->l, !vehicle.isLocal, isOnBoss, 1);
    // Read after levelling, so the magazine has the size of this level. The other kinds count
    // their shots in ShotTotal instead.
    shotsInMag = isMachineGun() ? Current(Stat::Type::MagSize) : 0;

    // Must come before PostSetup, which hangs a flash and a laser on each fire point. Other
    // vehicles keep the points that data gave them.
    if (dynamic_cast<Flight*>(&vehicle)) MakeFirePoints();
    PostSetup();
    if (isLocal && btn == HudButton::Weapon1) BattleLink::Get().SetLockOnType(lockOnType);
}

void VehiclePartWeapon::ForgetLastOwner() {
    firing.Stop();
    reloading.Stop();
    turret = nullptr;
    selectBtn = nullptr;
    isOnUse = false;
    isReloading = false;
    reloadLeftT = 0;
}

void VehiclePartWeapon::MakeFirePoints() {
    // The flashes hang on the fire points, so they go back to the pool before those points are
    // destroyed.
    ReturnMuzzleFlashes();
    DestroyFirePoints();
    fireRoots.clear();
    Object& body = v->meshRoot ? *v->meshRoot : v->object();
    for (const FirePoint& point : FirePointsFor(fireRootCnt)) {
        Object& fireRoot = Object::Create(point.name, &body);
        fireRoot.SetLocalPosition(point.position);
        fireRoots.emplace_back(fireRoot);
    }
    // Marks the points as made here, so that DestroyFirePoints leaves alone those that were set in
    // data.
    ownsFirePoints = true;
}

// Can run again on an equipped weapon: flashes from an earlier run are returned and the laser list
// is rebuilt.
void VehiclePartWeapon::PostSetup() {
    ReturnMuzzleFlashes();
    shotLasers.clear();
    // Relies on VehiclePart::OnEquip having copied the vehicle's tag to this object.
    const bool isEnemy = object().tag != kPlayerSide;
    const Ref<Object> flash = isEnemy && enemyMuzzlePtcP ? enemyMuzzlePtcP : muzzlePtcP;
    const Vec3 flashOffset = ownsFirePoints ? kGunsAboveFirePoint : Vec3{};
    for (const Ref<Object>& fireRoot : fireRoots) {
        if (flash) {
            muzzlePtcs.emplace_back(PoolManager::ins->GetObjectFromPool(*flash, *fireRoot, flashOffset, Quat{}));
            // One flash is added for each fire point in the same order, so FlashMuzzle can use the
            // index of the fire point. Without a flash template the list stays empty.
            muzzlePtcs.back()->SetActive(false);
        }
        MountLaser(*fireRoot);
    }
    const auto* missile = dynamic_cast<const ShotMissile*>(shotP.get());
    // LaunchMissiles reads this to let a missile that drops first keep the vehicle's full forward
    // speed.
    isGravityShot = missile && missile->freeDropDuration > 0;
}

void VehiclePartWeapon::MountLaser(Object& fireRoot) {
    auto* laser = dynamic_cast<ShotLaser*>(shotP.get());
    // A template has no place in the scene, and would be destroyed with the fire point.
    if (!laser || laser->object().isTemplate()) return;
    Object& beam = laser->object();
    beam.SetParent(&fireRoot);
    beam.SetPose(fireRoot.pose());
    beam.SetActive(false);
    shotLasers.emplace_back(laser);
}

void VehiclePartWeapon::OnUnEquip() {
    // The firing routine is about to be stopped and will not reach its own reset of the camera.
    // This has to precede ForgetLastOwner, which clears isOnUse.
    if (isOnUse) ShakeCamera(false);
    ForgetLastOwner();
    ReturnMuzzleFlashes();
    DestroyFirePoints();
}

void VehiclePartWeapon::ReturnMuzzleFlashes() {
    for (const Ref<Object>& flash : muzzlePtcs) {
        if (flash) PoolManager::ins->ReturnObjToPool(*flash);
    }
    muzzlePtcs.clear();
}

void VehiclePartWeapon::DestroyFirePoints() {
    // The exchange makes a second call harmless, and points from data are never destroyed here.
    if (!std::exchange(ownsFirePoints, false)) return;
    for (const Ref<Object>& fireRoot : fireRoots) {
        if (fireRoot) fireRoot->Destroy();
    }
    fireRoots.clear();
}

void VehiclePartWeapon::RefillAmmo() {
    const std::shared_ptr<Stat::S> stock = StatStatic::Find(statSs, Stat::Type::ShotTotal);
    // FireSalvos starts no reload on an empty stock, so isReloading has stayed set since the last
    // press and nothing else would clear it.
    if (stock) {
        // Salvos that are still going out reload afterwards, and that ends the lock.
        if (stock->c <= 0 && !firing.isRunning()) isReloading = false;
        stock->c = stock->m;
    }
    const Stat::Type shown = isMachineGun() ? Stat::Type::MagSize : Stat::Type::ShotTotal;
    if (selectBtn) selectBtn->UpdateQunatity(FloatText(Current(shown)), 1);
}

void VehiclePartWeapon::ShowAmmo() {
    if (!selectBtn) return;
    const Stat::S& limit = stat(isMachineGun() ? Stat::Type::MagSize : Stat::Type::ShotTotal);
    // The two kinds count differently: MagSize holds the capacity and shotsInMag what is left,
    // while the current value of ShotTotal is itself what is left. With 30 of 120 the gauge stands
    // at 0.25.
    const float left = isMachineGun() ? shotsInMag : limit.c;
    selectBtn->UpdateQunatity(FloatText(left), InverseLerp(0, limit.m, left));
}

void VehiclePartWeapon::CheckAsset(AssetCheck& check) const {
    check.Require(static_cast<bool>(shotP), "it has no shot");
    // RollAimAssist divides by MaxDist, so it must not be 0.
    check.Require(stat(Stat::Type::Speed).i > 0 && stat(Stat::Type::MaxDist).i > 0, "it needs a Speed and a MaxDist");
    if (isMachineGun()) {
        // Firing takes a whole round, so a smaller magazine would reload again and again without a
        // shot.
        check.Require(stat(Stat::Type::MagSize).i >= 1, "its MagSize must be 1 or more");
    } else {
        check.Require(stat(Stat::Type::ShotTotal).i > 0, "without a ShotTotal above 0 it fires once and never reloads");
        check.Require(stat(Stat::Type::ShotsPerFire).i >= 1, "its ShotsPerFire must be 1 or more");
    }
    check.Require(fireType != WeaponType::GuidedShot || lockOnType != LockOnType::None,
                  "without a lockOnType a guided weapon never gets the lock that it needs");
}

}  // namespace vantoria
