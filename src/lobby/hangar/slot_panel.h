#pragma once

#include "data/kinds.h"
#include "engine/scene/component.h"

namespace vantoria {

class Button;
class Flight;
class Image;
class Text;
class UiStar;
struct VehicleSlot;

// One slot of the plane on show, with the part that is in it.
class UiEquipAndConsumablesEquipLi : public Component {
public:
    Ref<Button> btn;
    Ref<Image> img_icon, img_add, img_lv;
    Ref<Image> img_focus;  // Shown while the selector is open on this slot.
    Ref<Text> txt_lv;
    Ref<UiStar> uiStar;

    int slotIdx = 0;
    Ref<VehicleSlot> slot;

    static void Describe(Type<UiEquipAndConsumablesEquipLi>& type);

    // No slot when the plane has fewer of the type.
    void Init(VehicleSlot* shown, int index);
    void OnClick_this();
};

// The hangar's row of slots. They are numbered straight through the buttons, whatever the plane has, and the planes'
// own slots must be numbered alike.
class UiEquipAndConsumables : public Component {
public:
    using Li = UiEquipAndConsumablesEquipLi;

    static inline Ref<UiEquipAndConsumables> ins;

    Ref<Li> vulcanLi;
    std::vector<Ref<Li>> missileLis, sWeaponLis, utilLis;

    static void Describe(Type<UiEquipAndConsumables>& type);

    void UpdateEquipUi(Flight& flight);
    // No slot clears the mark.
    void MarkOpenSlot(const VehicleSlot* open);

private:
    // A button, and which of the plane's slots of a type it stands for.
    struct Place {
        Ref<Li> button;
        PartType type;
        int nth;
    };

    void OnCreate() override { ins = this; }
    void CheckAsset(AssetCheck& check) const;
    // By slot index.
    std::vector<Place> places() const;
};

}  // namespace vantoria
