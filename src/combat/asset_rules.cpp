/*
 * Checks the plane, part and pool templates against the rules that combat relies on, once
 * RegisterCombatRules has handed the three checks to the registry. Each check loads its templates
 * and states its rules through Require, with the name of the offender. CheckPlanes chooses between
 * two ways of numbering slots, then checks the load-out in both cases.
 */
#include "combat/asset_rules.h"

#include <set>

#include "combat/flight/flight.h"
#include "combat/vehicles/vehicle_part.h"
#include "data/db.h"
#include "engine/assets/templates.h"
#include "engine/scene/registry.h"

namespace vantoria {
namespace {

// The hangar's buttons, in the order that numbers the slots.
constexpr PartType kHangarButtons[] = {
    PartType::Vulcan,        PartType::Missile, PartType::Missile, PartType::SpecialWeapon,
    PartType::SpecialWeapon, PartType::Util,    PartType::Util,    PartType::Util,
};
constexpr const char* kTakenByName[] = {"hit_collision", "reloadStart", "reloadEnd", "hpA", "hpB", "hpC"};

bool Fits(const VehiclePart& part, const VehicleSlot& slot) {
    return part.type == slot.type && part.size == slot.size;
}

void CheckSpawnerSlots(AssetCheck& check, const Flight& plane) {
    for (int place = 0; place < std::ssize(plane.slots); ++place) {
        const VehicleSlot& slot = plane.slots[place];
        check.Require(slot.type == PartType::Weapon && slot.idx == place,
                      "{}: a spawner arms slot {} only when it is of type Weapon and has that idx", plane.s->id, place);
    }
}

void CheckHangarSlots(AssetCheck& check, const Flight& plane) {
    const std::vector<VehiclePart*> parts = Templates::Get().LoadAll<VehiclePart>("Parts");
    std::map<PartType, int> seen;
    for (const VehicleSlot& slot : plane.slots) {
        const auto firstOfType = std::ranges::find(kHangarButtons, slot.type) - std::begin(kHangarButtons);
        // A slot's number is the first button of its type plus the slots of that type already met.
        // Two missiles get 1 and 2; a third would get 3, which is a SpecialWeapon button, so it
        // fails. A type without a button starts at 8, past the end, which the range test below
        // catches before the array is read.
        const auto button = firstOfType + seen[slot.type]++;
        const bool hasButton = button < std::ssize(kHangarButtons) && kHangarButtons[button] == slot.type;
        check.Require(hasButton && slot.idx == button, "{}: slot {} is not numbered as the hangar numbers it",
                      plane.s->id, slot.idx);
        check.Require(std::ranges::any_of(parts, [&](const VehiclePart* part) { return Fits(*part, slot); }),
                      "{}: no part fits slot {}", plane.s->id, slot.idx);
    }
}

void CheckLoadOut(AssetCheck& check, const Flight& plane) {
    std::set<std::string> ids;
    for (const std::shared_ptr<PartRecord>& record : plane.s->partSs) {
        const std::string& id = record->id;
        const auto slot = std::ranges::find(plane.slots, record->si, &VehicleSlot::idx);
        // The slot was found by its idx, not by its place in the list. The part and the slot are
        // tested before Fits gets them, as either may be missing.
        check.Require(record->p() && slot != plane.slots.end() && Fits(*record->p(), *slot),
                      "{}: \"{}\" is no part that fits slot {}", plane.s->id, id, record->si);
        check.Require(ids.insert(id).second, "{}: it comes with \"{}\" twice", plane.s->id, id);
    }
}

void CheckPlanes(AssetCheck& check) {
    for (const Flight* plane : Templates::Get().LoadAll<Flight>("Rewardables/Vehicles")) {
        const std::string& name = plane->object().name;
        // SpawnName::OfPlane reads the side as the third part, so a template name has to fill
        // exactly two: "kite_a" becomes "kite_a_R_3".
        check.Require(std::ranges::count(name, '_') == 1, "{}: a plane's name must hold exactly one \"_\"", name);
        check.Require(plane->s->id == name, "{}: its s.id must be its name", name);
        check.Require(plane->lv == 1 && plane->s->lv == 1, "{}: its lv and s.lv must be 1", name);
        // One Weapon slot is enough to hold the plane to the spawner's rule, which then demands
        // that type of all its slots.
        if (std::ranges::count(plane->slots, PartType::Weapon, &VehicleSlot::type) > 0) {
            CheckSpawnerSlots(check, *plane);
        } else {
            CheckHangarSlots(check, *plane);
        }
        CheckLoadOut(check, *plane);
    }
}

void CheckParts(AssetCheck& check) {
    for (const VehiclePart* part : Templates::Get().LoadAll<VehiclePart>("Parts")) {
        const std::string& name = part->object().name;
        check.Require(part->s->id == name && part->s->si == PartRecord::kNoSlot,
                      "{}: a part's s.id must be its name, and its s.si -1", name);
    }
    for (const DbVehicleParts::PartMeta& meta : DbVehicleParts::metas) {
        const VehiclePart* part = meta.p();
        // The null test comes first, so a missing template is reported rather than read.
        check.Require(part && part->type == meta.type && part->size == meta.size && part->btn == meta.btn,
                      "{}: the built-in weapon is missing, or differs in type, size or button", meta.id);
    }
}

void CheckPoolRoot(AssetCheck& check) {
    const Object& root = Templates::Get().Load("Combat/PoolRoot");
    for (const char* name : kTakenByName) {
        const Object* found = root.FindBelow(name);
        // The object must lie exactly two levels below the root; one directly under it, or deeper,
        // fails.
        check.Require(found && found->activeSelf() && found->parent()->parent() == &root,
                      "Combat/PoolRoot needs an active \"{}\" in one of its groups", name);
    }
}

}  // namespace

void RegisterCombatRules(Registry& registry) {
    registry.Rule(CheckPlanes);
    registry.Rule(CheckParts);
    registry.Rule(CheckPoolRoot);
}

}  // namespace vantoria
