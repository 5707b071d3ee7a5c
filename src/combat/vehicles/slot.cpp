/*
 * Gives the slots of a vehicle their labels and colours, lists the parts that fit a slot, and
 * turns control surfaces with the stick. GetIds finds the slot through the record's vehicle
 * template and compares the type and size of the parts in a folder with it.
 */
#include "combat/vehicles/slot.h"

#include "combat/vehicles/vehicle.h"
#include "combat/vehicles/vehicle_part.h"
#include "engine/assets/templates.h"
#include "engine/scene/type.h"
#include "foundation/statics.h"

namespace vantoria {
namespace {

constexpr std::string_view kUndefined = "정의되지 않음";
// Like kUndefined, the answer for a kind without an entry of its own, such as PartType::Turret.
constexpr Color kMagenta{1, 0, 1};

bool IsWeaponType(PartType type) {
    return type == PartType::Weapon || type == PartType::Turret || type == PartType::Vulcan ||
           type == PartType::Missile || type == PartType::SpecialWeapon;
}

}  // namespace

void VehicleSlot::Describe(Type<VehicleSlot>& type) {
    type.Field("type", &VehicleSlot::type);
    type.Field("idx", &VehicleSlot::idx);
    type.Field("size", &VehicleSlot::size);
    type.Field("btn", &VehicleSlot::btn);
    type.Field("root", &VehicleSlot::root);
}

std::string_view VehicleSlot::TypeToString(PartType type) {
    if (type == PartType::Weapon) return "W";
    return type == PartType::Accesary ? "U" : kUndefined;
}

Color VehicleSlot::TypeToColor(PartType type) {
    if (type == PartType::Weapon) return {0.8F, 0, 0.1F};
    return type == PartType::Accesary ? Color{0, 0.8F, 0.1F} : kMagenta;
}

std::string_view VehicleSlot::SizeToString(PartSize size) {
    if (size == PartSize::Small) return "S";
    if (size == PartSize::Medium) return "M";
    return size == PartSize::Large ? "L" : kUndefined;
}

Color VehicleSlot::SizeToColor(PartSize size) {
    if (size == PartSize::Small) return {0.3F, 0.3F, 0.8F};
    if (size == PartSize::Medium) return {0.3F, 0.7F, 0.3F};
    return size == PartSize::Large ? Color{0.7F, 0.7F, 0.1F} : kMagenta;
}

std::vector<std::string> VehicleSlot::GetIds(const PartRecord& record) {
    Templates& templates = Templates::Get();
    const Vehicle* vehicle = templates.Find<Vehicle>(Statics::vehiclePath + record.vId);
    // The slot is looked up by record.i itself, which is not compared with any slot's idx.
    const VehicleSlot* slot = vehicle ? &vehicle->slots.at(record.i) : nullptr;
    std::string folder = "Parts";
    if (slot) folder = IsWeaponType(slot->type) ? Statics::WeaponPath : Statics::UtilityPath;

    std::vector<std::string> ids{""};
    for (const VehiclePart* part : templates.LoadAll<VehiclePart>(folder)) {
        // Without a vehicle template there is no slot to compare with, and all parts under "Parts"
        // are listed.
        if (!slot || (part->type == slot->type && part->size == slot->size)) ids.push_back(part->object().name);
    }
    return ids;
}

void MovablePart::Describe(Type<MovablePart>& type) {
    type.Field("tr", &MovablePart::tr);
    type.Field("angByInputX", &MovablePart::angByInputX);
    type.Field("angByInputY", &MovablePart::angByInputY);
}

void MovablePart::Init() {
    // Has to run at the rest position and before the first Update. Run while the surface is
    // deflected, it would take that for the rest.
    if (tr) initLRot = tr->localRotation();
}

void MovablePart::Update(float x, float y) {
    // Starts from the rest rotation each time, so that deflections do not add up and a centred
    // stick brings the surface back. With 20 degrees in angByInputX, an x of -0.5 gives -10.
    if (tr) tr->SetLocalRotation(initLRot * Euler(angByInputX * x) * Euler(angByInputY * y));
}

}  // namespace vantoria
