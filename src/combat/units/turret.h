#pragma once

#include "combat/vehicles/vehicle.h"
#include "combat/vehicles/vehicle_part.h"

namespace vantoria {

class TurretBaseVehicle;
class VehiclePartWeapon;

// A gun that finds its own targets, above its own horizontal plane. It is the actor that is marked, hit and reported
// dead, so it has to be the first on its object.
class Turret : public VehiclePart, public HitReceiver {
public:
    Ref<Object> angYRoot, angXRoot, fireRootRoot;  // Turned by the yaw, by the pitch, and by the whole aim.
    Ref<VehiclePartWeapon> weapon;
    Ref<HitEffect> hitEffect;
    bool canBeHitted = true;
    Ref<Actor> targetActor;
    Ref<Rigidbody> targetRg;
    Vec3 targetPos;
    Vec3 diff;  // From the pivot to the aim point.
    bool isOnAttack = false;
    Ref<TurretBaseVehicle> vehicle;

    static void Describe(vantoria::Type<Turret>& type);

    // The end of every turret that the carrier has left, put down to whoever dealt that hit.
    static void DestroyAllOn(const Object& carrier, const DmgInfo& lastHit);

    void OnEquip(Vehicle& carrier) override;
    void ForceStart(std::string side);
    void OnHit(const DmgInfo& d) override;
    // Lost with nobody to put it down to: it pays neither score nor a kill.
    void Dismantle();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Search(float dt);
    void Track(float dt);
    void Aim();
    void WorkTrigger();
    void DropTarget();
    void Fall(const DmgInfo* d);
    float range() const;
    void CheckAsset(AssetCheck& check) const;

    float t_checkTarget = 0;
    float t_attack = 0;
    float t_ = 0;
};

// The vehicle that a turret needs beside it to carry its gun. It stands still and cannot be hurt.
class TurretBaseVehicle : public Vehicle {
public:
    Ref<Turret> turret;

    static void Describe(Type<TurretBaseVehicle>& type);

    void Start() override;
    void OnHit(const DmgInfo&) override {}

private:
    void TakeSide();
    void CheckAsset(AssetCheck& check) const;
};

}  // namespace vantoria
