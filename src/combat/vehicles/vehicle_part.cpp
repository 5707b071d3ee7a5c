/*
 * Takes vehicle parts from the pool, binds them to a record and a vehicle, and lets passive parts
 * alter the stats of others. MakeIns links record and instance both ways and then calls OnEquip,
 * which sets the owner that later steps rely on. A stat changer adds its amounts to the vehicle or
 * to the parts in its slots when equipped, and subtracts them in OnUnEquip, so its own stats must
 * stay the same in between.
 */
#include "combat/vehicles/vehicle_part.h"

#include "combat/vehicles/vehicle.h"
#include "engine/scene/type.h"
#include "foundation/jmethod.h"
#include "foundation/pool_manager.h"

namespace vantoria {

void VehiclePart::Describe(vantoria::Type<VehiclePart>& type) {
    type.Inherit<Rewardable>();
    type.Field("type", &VehiclePart::type);
    type.Field("size", &VehiclePart::size);
    type.Field("tag0", &VehiclePart::tag0);
    type.Field("btn", &VehiclePart::btn);
    type.Field("iconBg", &VehiclePart::iconBg);
    type.Field("s", &VehiclePart::s);
}

VehiclePart* VehiclePart::MakeIns(const std::shared_ptr<S>& record, Vehicle& vehicle, Vec3 position, Quat rotation) {
    const VehiclePart* original = record->p();
    if (!original) return nullptr;
    auto* part = PoolManager::ins->GetObjectFromPool(original->object(), position, rotation).Get<VehiclePart>();
    record->ins = part;
    // Read before the caller moves the part to its mount, while the parent is still the one it has
    // on leaving the pool.
    part->poolTr = part->object().parent();
    // Must precede OnEquip, whose overrides read the level from s.
    part->s = record;
    part->OnEquip(vehicle);
    return part;
}

void VehiclePart::ReturnToPoolIns(const S& record) {
    if (record.ins) PoolManager::ins->ReturnObjToPool(record.ins->object());
}

void VehiclePart::OnEquip(Vehicle& vehicle) {
    VehiclePart::OnCollection(vehicle);
    canUse = true;
    JMethod::ChangeTagsRecursively(object(), vehicle.object().tag);
}

void VehiclePart::OnCollection(Vehicle& vehicle) {
    v = vehicle;
    isLocal = vehicle.isLocal;
}

void VehiclePartStatChanger::Describe(vantoria::Type<VehiclePartStatChanger>& type) {
    type.Inherit<VehiclePart>();
    type.Field("objectiveType", &VehiclePartStatChanger::objectiveType);
    type.Field("objectivePartTag", &VehiclePartStatChanger::objectivePartTag);
    type.Field("equation", &VehiclePartStatChanger::equation);
}

void VehiclePartStatChanger::ApplyLv(bool isAi) {
    statSd = StatStatic::ToDicAndApplyLv(statSs, statSs, s->l, isAi, false, 1);
}

void VehiclePartStatChanger::OnEquip(Vehicle& vehicle) {
    VehiclePart::OnEquip(vehicle);
    // Levelling comes before the targets change, because Change reads the amounts from this part's
    // own stats.
    ApplyLv(false);
    ChangeTargets(1);
}

void VehiclePartStatChanger::OnUnEquip() {
    ChangeTargets(-1);
}

void VehiclePartStatChanger::ChangeTargets(float sign) const {
    if (!v) return;
    if (objectiveType == ObjectiveType::Flight) return ChangeStatsOf(*v, sign);

    // A part that is owned but not equipped is levelled afresh when it is, so there is nothing to change on it.
    for (const Vehicle::Slot& vehicleSlot : v->slots) {
        if (vehicleSlot.part && vehicleSlot.part->tag0 == objectivePartTag) ChangeStatsOf(*vehicleSlot.part, sign);
    }
}

void VehiclePartStatChanger::ChangeStatsOf(const Rewardable& target, float sign) const {
    for (const std::shared_ptr<Stat::S>& from : statSs) {
        if (const auto to = target.statSd.find(from->t); to != target.statSd.end()) {
            Change(*from, *to->second, sign);
        } else {
            if (equation == Equation::Add) LogInfo("to, from 없음...");
            LogInfo("to 없음...");
        }
    }
}

void VehiclePartStatChanger::Change(const Stat::S& from, Stat::S& to, float sign) const {
    // Multi works from to.i, not from the changed maximum, so several changers add up and can
    // leave in any order. With i at 100, two parts of 0.2 give 140, and removing one gives 120.
    to.m += sign * (equation == Equation::Add ? from.m : to.i * from.m);
    to.c = to.m;
    // mR is kept as the reciprocal of m, so it has to follow each change of m.
    to.mR = 1 / to.m;
}

}  // namespace vantoria
