#pragma once

#include "combat/vehicles/slot.h"
#include "data/rewardable.h"
#include "data/vehicle_record.h"

namespace vantoria {

// Something that is bought for a vehicle and sits in one of its slots.
class VehiclePart : public Rewardable {
public:
    using S = PartRecord;
    using Type = PartType;
    using Size = PartSize;
    enum class Tag { None, MachineGun, LaserGun, GuideMissile, ShotGun, SniperGun };

    Type type = Type::Engine;
    Size size = Size::Small;
    Tag tag0 = Tag::None;  // The family of weapons.
    HudButton btn = HudButton::NotAssigned;
    Sprite iconBg;
    Ref<Vehicle> v;
    Ref<VehicleSlot> slot;
    bool canUse = true;
    Ref<Object> poolTr;
    std::shared_ptr<S> s = std::make_shared<S>();

    static void Describe(vantoria::Type<VehiclePart>& type);

    // Takes the record's part from the pool and equips it. None when the record has no template.
    static VehiclePart* MakeIns(const std::shared_ptr<S>& record, Vehicle& vehicle, Vec3 position, Quat rotation);
    static void ReturnToPoolIns(const S& record);

    // Brings the stats to the record's level. It works on a template too, for the hangar's preview.
    virtual void ApplyLv(bool /*isAi*/) {}
    virtual void OnEquip(Vehicle& vehicle);
    virtual void OnUnEquip() {}
    // The press and the release of its button.
    virtual void Use(bool /*isOn*/) {}
    virtual void OnCollection(Vehicle& vehicle);
};

// A passive part whose stats are added to the plane's, or to those of a family of its weapons.
class VehiclePartStatChanger : public VehiclePart {
public:
    enum class ObjectiveType { Flight, Part };
    enum class Equation { Add, Multi };

    ObjectiveType objectiveType = ObjectiveType::Flight;
    Tag objectivePartTag = Tag::None;
    Equation equation = Equation::Add;  // Multi adds a fraction of the value at level 1.

    static void Describe(vantoria::Type<VehiclePartStatChanger>& type);

    void ApplyLv(bool isAi) override;
    void OnEquip(Vehicle& vehicle) override;
    void OnUnEquip() override;
    void OnEquipEqation(const Stat::S& from, Stat::S& to) const { Change(from, to, 1); }
    void OnUnEquipEqation(const Stat::S& from, Stat::S& to) const { Change(from, to, -1); }

private:
    void ChangeTargets(float sign) const;
    void ChangeStatsOf(const Rewardable& target, float sign) const;
    void Change(const Stat::S& from, Stat::S& to, float sign) const;
};

}  // namespace vantoria
