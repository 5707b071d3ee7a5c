#pragma once

#include "data/kinds.h"
#include "engine/scene/component.h"

namespace vantoria {

class VehiclePart;
struct PartRecord;

// A place on a vehicle for one part.
struct VehicleSlot : Tracked {
    enum class Position { Head = 2, HeadL = 4, HeadR = 8, WingL = 16, WingR = 32, Body = 64 };

    PartType type = PartType::Engine;
    int idx = 0;  // What a part record's `si` names.
    PartSize size = PartSize::Small;
    HudButton btn = HudButton::NotAssigned;
    Ref<Object> root;  // The vehicle's own object when empty.
    Ref<VehiclePart> part;

    static void Describe(Type<VehicleSlot>& type);

    static std::string_view TypeToString(PartType type);
    static Color TypeToColor(PartType type);
    static std::string_view SizeToString(PartSize size);
    static Color SizeToColor(PartSize size);
    // An empty text, then the names of the parts that fit slot `i` of the record's plane.
    static std::vector<std::string> GetIds(const PartRecord& record);
};

// A control surface that follows the stick.
struct MovablePart {
    Ref<Object> tr;
    Vec3 angByInputX, angByInputY;  // Degrees at full deflection.
    Quat initLRot;

    static void Describe(Type<MovablePart>& type);

    void Init();
    void Update(float x, float y);
};

}  // namespace vantoria
