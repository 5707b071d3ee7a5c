// Putting parts into a vehicle's slots and on its buttons, and taking them off again.
#include "combat/battle_link.h"
#include "combat/vehicles/vehicle.h"
#include "combat/weapons/vehicle_part_weapon.h"
#include "data/db.h"
#include "engine/core/random.h"
#include "foundation/pool_manager.h"

namespace vantoria {

void Vehicle::ClearPart() {
    for (Slot& slot : slots) Unequip(slot);
}

void Vehicle::Unequip(Slot& slot) {
    // The slot is emptied first, so OnUnEquip already finds it vacant and a second call on the
    // same slot returns at once.
    const Ref<VehiclePart> part = std::exchange(slot.part, nullptr);
    if (!part) return;
    // Comes before the part is detached and pooled: a stat changer still needs its v to take its
    // stats back, and a weapon needs it to end the camera shake.
    part->OnUnEquip();
    // The pool may hand the part to another vehicle, which this one's buttons must not fire.
    for (auto& [button, parts] : btns) std::erase(parts, part);
    // EquippedPartOf rejects a part without a slot, so a record that still points to this instance
    // no longer counts as equipped.
    part->slot = nullptr;
    PoolManager::ins->ReturnObjToPool(part->object());
}

void Vehicle::ClearButtons() {
    for (auto& [button, parts] : btns) parts.clear();
}

void Vehicle::EquipRecordedParts() {
    // Stat changers go on last, so that the weapons they improve are there.
    for (const bool changers : {false, true}) {
        for (const std::shared_ptr<PartRecord>& record : s->partSs) {
            if ((record->p<VehiclePartStatChanger>() != nullptr) == changers) EquipPart(record);
        }
    }
}

void Vehicle::EquipPart(const std::shared_ptr<PartRecord>& newS) {
    // A record with a negative si is passed over without the warning below.
    if (newS->si < 0) return;
    const auto slot = std::ranges::find(slots, newS->si, &Slot::idx);
    if (slot == slots.end() || !newS->p()) {
        LogWarning("{} cannot carry \"{}\" in slot {}", object().name, std::string_view(newS->id), newS->si);
        return;
    }

    Unequip(*slot);
    Object& mount = slot->root ? *slot->root : object();
    // MakeIns gives null only for a record without a template, which was ruled out above. It also
    // runs OnEquip, while slot->part is still empty, so a stat changer cannot meet itself among
    // its targets.
    VehiclePart& part = *VehiclePart::MakeIns(newS, *this, mount.position(), mount.rotation());
    part.object().SetParent(&mount);
    part.slot = *slot;
    slot->part = part;
    PutOnButton(part);
}

void Vehicle::SelectPart(const std::shared_ptr<PartRecord>& newS) {
    if (VehiclePart* part = EquippedPartOf(*newS)) PutOnButton(*part);
}

VehiclePart* Vehicle::EquippedPartOf(const PartRecord& record) const {
    VehiclePart* part = record.ins.get();
    // The instance may serve another vehicle or record by now, so the owner and the record are
    // compared as well as the slot.
    return part && part->slot && part->v == this && part->s.get() == &record ? part : nullptr;
}

void Vehicle::PutOnButton(VehiclePart& part) {
    const auto button = btns.find(part.btn);
    if (button != btns.end() && (part.btn == HudButton::Weapon0 || part.btn == HudButton::Weapon1)) {
        // A weapon that leaves the button would never hear of the trigger's release.
        for (const Ref<VehiclePart>& former : button->second) {
            if (former && former != &part) former->Use(false);
        }
        // A weapon button holds one weapon at a time. The one displaced stays in its slot, and
        // SelectPart can bring it back.
        button->second.assign(1, part);
    }
    auto* weapon = dynamic_cast<VehiclePartWeapon*>(&part);
    if (isLocal && weapon) BattleLink::Get().AddPlayerWeapon(*weapon);
}

// Only the records change here; parts already in the slots stay there until they are unequipped or
// replaced.
void Vehicle::SetRandomWeapons() {
    s->partSs.clear();
    for (size_t place = 0; place < slots.size(); ++place) {
        const Slot& slot = slots[place];
        std::vector<std::string_view> fitting;
        for (const DbVehicleParts::PartMeta& meta : DbVehicleParts::metas) {
            if (meta.size == slot.size && meta.type == slot.type && meta.btn == slot.btn) fitting.push_back(meta.id);
        }
        if (fitting.empty()) continue;

        const auto record = std::make_shared<PartRecord>();
        record->id = std::string(Random::game().Pick(fitting));
        record->si = static_cast<int>(place);
        s->partSs.push_back(record);
    }
}

}  // namespace vantoria
