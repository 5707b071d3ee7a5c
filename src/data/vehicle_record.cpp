/*
 * Ties the saved records of planes and parts to their templates, and copies those records. A
 * template is looked up by id on first use and then kept in knownTemplate. Copying makes new part
 * records, so that planes do not share them, and OnIdChanged then numbers the parts and marks them
 * as the plane's own.
 */
#include "data/vehicle_record.h"

#include "data/template_ids.h"
#include "foundation/duplicate.h"
#include "foundation/statics.h"

namespace vantoria {

Object* FindPartTemplate(std::string_view id) {
    // Weapons come first: a utility part is found only if no weapon has that id.
    Object* weapon = FindTemplate(Statics::WeaponPath, id);
    return weapon ? weapon : FindTemplate(Statics::UtilityPath, id);
}

void PartRecord::Describe(Type<PartRecord>& type) {
    type.Field("vId", &PartRecord::vId);
    type.Field("i", &PartRecord::i);
    type.Field("si", &PartRecord::si);
    type.Field("l", &PartRecord::l);
    type.Field("maxL", &PartRecord::maxL);
    type.Field("id", &PartRecord::id);
}

Object* PartRecord::templateObject() const {
    // The name is compared on each call, so a changed id leads to a new lookup. An id without a
    // template is looked up every time.
    if (!knownTemplate || knownTemplate->name != id) knownTemplate = FindPartTemplate(id);
    return knownTemplate.get();
}

void VehicleRecord::Describe(Type<VehicleRecord>& type) {
    type.Field("userType", &VehicleRecord::userType);
    type.Field("id", &VehicleRecord::id);
    type.Field("xp", &VehicleRecord::xp);
    type.Field("lv", &VehicleRecord::lv);
    type.Field("statSs", &VehicleRecord::statSs);
    type.Field("partSs", &VehicleRecord::partSs);
}

Object* VehicleRecord::templateObject() const {
    if (!knownTemplate || knownTemplate->name != id) knownTemplate = FindTemplate(Statics::vehiclePath, id);
    return knownTemplate.get();
}

void VehicleRecord::CopyPartsFrom(const VehicleRecord& original) {
    // Filled apart from partSs, so that the old parts stay whole until the copying is done, even
    // if original is this record.
    std::vector<std::shared_ptr<PartRecord>> parts;
    for (const auto& part : original.partSs) {
        const PartRecord copy{.vId = part->vId, .i = part->i, .si = part->si, .l = part->l, .id = part->id};
        parts.push_back(std::make_shared<PartRecord>(copy));
    }
    partSs = std::move(parts);
}

std::shared_ptr<VehicleRecord> VehicleRecord::Clone() const {
    return std::make_shared<VehicleRecord>(JMethod::Duplicate(*this));
}

std::shared_ptr<VehicleRecord> VehicleRecord::Duplicate() const {
    std::shared_ptr<VehicleRecord> copy = Clone();
    copy->statSs.content() = StatStatic::Duplicate(statSs);
    for (const auto& stat : copy->statSs) {
        stat->m = stat->c = stat->i;
        // The reciprocal of i, with 0 standing in where the division would be by zero.
        stat->mR = stat->i == 0 ? 0 : 1 / stat->i;
    }
    return copy;
}

void VehicleRecord::OnIdChanged() {
    // Overwrites the old numbers: three parts get 0, 1 and 2 in both i and si.
    for (int place = 0; const auto& part : partSs) {
        part->i = part->si = place++;
        part->vId = id;
    }
}

std::vector<std::string> VehicleRecord::GetIds() {
    return TemplateIds(Statics::vehiclePath);
}

}  // namespace vantoria
