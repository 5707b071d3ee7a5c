#pragma once

#include "combat/actors/damage.h"
#include "combat/battle_link.h"
#include "combat/vehicles/vehicle_part.h"
#include "combat/weapons/weapon_button.h"

namespace vantoria {

class ShotLaser;

// A gun or a launcher. A machine gun fires from a magazine while its trigger is held; the other kinds fire their
// salvos at a press, from a stock that only the player can run out of.
class VehiclePartWeapon : public VehiclePart {
public:
    enum class WeaponType { MachineGun, GuidedShot, HoldAndFire, ClickAndFire };
    using LockOnType = vantoria::LockOnType;

    WeaponType fireType = WeaponType::MachineGun;
    LockOnType lockOnType = LockOnType::None;
    int fireRootCnt = 1;  // How many fire points it gets on a plane, from 1 to 4.
    Ref<vantoria::Shot> shotP;
    Ref<Object> muzzlePtcP;
    Ref<Object> enemyMuzzlePtcP;         // In its place when the weapon is not on the player's side.
    std::vector<Ref<Object>> fireRoots;  // Set in data for anything but a plane.
    float intens = 1;                    // The glow of its shots.
    float shotSize = 1;
    std::vector<Ref<ShotLaser>> shotLasers;
    bool isOnUse = false;  // A machine gun's trigger is held.
    float shotsInMag = 0;
    Ref<VehiclePart> turret;   // Set after equipping by the turret that carries it, which then counts as the shooter.
    bool isReloading = false;  // Also from a press to the end of its salvos, and while the stock is empty.
    Ref<WeaponButton> selectBtn;
    float reloadLeftT = 0;

    static void Describe(vantoria::Type<VehiclePartWeapon>& type);

    void ApplyLv(bool isAi) override;
    void OnEquip(Vehicle& vehicle) override;
    void OnUnEquip() override;
    void Use(bool isOn) override;

    // Whether the player may fire a salvo now. A press that is refused gets a warning.
    bool CheckCanFire(bool isOn) const;
    void RefillAmmo();
    // Forces a reload.
    void HitedEmp();
    // Rolls for aim assist and launches one shot from fire point i.
    void Shot(DmgInfo d, Object& fireRoot, const Stat::S& maxDistS, const Stat::S& trackingS, float spreadAng, int i);
    void PostSetup();

    // A stat that it does not have reads as 0.
    const Stat::S& stat(Stat::Type kind) const;

private:
    bool isMachineGun() const { return fireType == WeaponType::MachineGun; }
    float Current(Stat::Type kind) const { return stat(kind).c; }

    void OnEnable() override;
    void ForgetLastOwner();
    void MakeFirePoints();
    void DestroyFirePoints();
    void MountLaser(Object& fireRoot);
    void ReturnMuzzleFlashes();
    void UseMachineGun(bool isOn);
    void UseSalvo();
    Routine FireMachineGun();
    Routine FireSalvos();
    Routine Reload();
    void BeginReload();
    void EndReload();

    DmgInfo MakePacket() const;
    void FireShots();
    void LaunchMissiles(int salvo);
    bool RollAimAssist(const Actor& target, const Object& fireRoot, float maxDist, float tracking) const;
    Routine FlashMuzzle(int i);
    void PlayFireSound();
    void ShakeCamera(bool isFiring);
    void ShowAmmo();
    void CheckAsset(AssetCheck& check) const;

    std::vector<Ref<Object>> muzzlePtcs;
    bool ownsFirePoints = false;
    bool isGravityShot = false;
    RoutineHandle firing, reloading;
};

}  // namespace vantoria
