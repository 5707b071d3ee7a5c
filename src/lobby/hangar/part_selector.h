#pragma once

#include "data/kinds.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace vantoria {

class Button;
class Flight;
class Image;
class Text;
class UiFlightPartInfo;
class UiStar;
class VehiclePart;
struct PartRecord;
struct VehicleSlot;

// The record of that part on the plane on show; none when the plane does not own it.
std::shared_ptr<PartRecord> OwnedRecordOf(const VehiclePart& part);

// The look of the parts of one type.
struct PartStyle {
    PartType type = PartType::Vulcan;
    std::string title;  // A term.
    Sprite liBg, liBgH, equiped, infoBg, star;

    static void Describe(Type<PartStyle>& type);
};

// The hangar's side sheet: the parts that fit one slot, over the details of the one in focus.
class UiFlightPartSelectorNew : public Component {
public:
    static inline Ref<UiFlightPartSelectorNew> ins;

    Ref<Object> root, liRoot, liP;
    Ref<Text> txt_title;
    Ref<UiFlightPartInfo> uiFlightPartInfo;
    std::vector<PartStyle> refs;

    int slotIdx = 0;
    std::vector<Ref<VehiclePart>> parts;  // The templates that fit the slot.
    std::vector<Ref<Object>> liInss;

    static void Describe(Type<UiFlightPartSelectorNew>& type);

    void Show(int index, const VehicleSlot& slot);
    void Hide();
    void UpdateAllLis();
    void OnClickLis(VehiclePart& part);
    // Saves, and redraws all that shows the part, after it was bought, upgraded or equipped.
    void CommitChange(VehiclePart& part);
    // Throws for a type that has none.
    const PartStyle& RefOf(PartType type) const;

private:
    void OnCreate() override;
    void CheckAsset(AssetCheck& check) const;
    void Focus(VehiclePart& part);
    void RevealFocus();
};

// One part in that list.
class UiFlightPartSelectorNewLi : public Component {
public:
    Ref<Image> img_bg, img_icon, img_selected;
    Ref<Text> txt_name, txt_tag0, txt_lv;
    Ref<Button> btn_select;
    Ref<Object> selectedGo, notOwnedGo;
    Ref<UiStar> uiStar;

    Ref<VehiclePart> part;  // The template.

    static void Describe(Type<UiFlightPartSelectorNewLi>& type);

    void Init(VehiclePart& shown, int lv);
    void UpdateUi();
    void OnClick_this();
    void OnClick_select();
};

}  // namespace vantoria
