#pragma once

#include "data/stat.h"
#include "data/user_data.h"
#include "engine/core/maybe_absent.h"

namespace vantoria {

class Vehicle;
class VehiclePart;

// The template of a weapon or a utility part, or none.
Object* FindPartTemplate(std::string_view id);

// One part that a plane owns, as the save holds it.
struct PartRecord {
    static constexpr int kNoSlot = -1;

    MaybeAbsent<std::string> vId;  // The plane's id.
    int i = 0;
    int si = kNoSlot;  // The idx of the slot that it sits in.
    int l = 1;
    int maxL = 99;
    MaybeAbsent<std::string> id;
    Ref<VehiclePart> ins;  // The instance that was last made of it.

    static void Describe(Type<PartRecord>& type);

    // The template. A save may name one that this version of the game lacks: such a record is skipped in play.
    template <class T = VehiclePart>
    T* p() const {
        const Object* found = templateObject();
        return found ? found->Get<T>() : nullptr;
    }
    Object* templateObject() const;
    std::shared_ptr<PartRecord> Clone() const { return std::make_shared<PartRecord>(*this); }

    mutable Ref<Object> knownTemplate;
};

// One plane, as the save holds it. The plane in the lobby runs this very record.
struct VehicleRecord {
    UserData::Type userType = UserData::Type::DirectControl;
    std::string id;
    int xp = 0;
    int lv = 0;
    MaybeAbsent<Stat::List> statSs;
    MaybeAbsent<std::vector<std::shared_ptr<PartRecord>>> partSs;
    Ref<Vehicle> ins;

    static void Describe(Type<VehicleRecord>& type);

    // The template, or none.
    template <class T = Vehicle>
    T* p() const {
        const Object* found = templateObject();
        return found ? found->Get<T>() : nullptr;
    }
    Object* templateObject() const;

    // Replaces the parts by those that the template comes with.
    template <class T = Vehicle>
    void CopyFromPrefab() {
        if (const T* original = p<T>()) CopyPartsFrom(*original->s);
    }
    void CopyPartsFrom(const VehicleRecord& original);
    // Only what a save would hold.
    std::shared_ptr<VehicleRecord> Clone() const;
    // The same, with every stat whole and full at its value for level 1.
    std::shared_ptr<VehicleRecord> Duplicate() const;
    // Numbers the parts by their place in the list, and makes them this plane's.
    void OnIdChanged();
    static std::vector<std::string> GetIds();

    mutable Ref<Object> knownTemplate;
};

}  // namespace vantoria
