#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vantoria {

class Text;
class UiFlightPartDetail;
struct PartRecord;
struct VehicleSlot;

// Lists every slot of the plane on show with the details of its part.
class UiWorkshop : public Component {
public:
    Ref<Object> liRoot, liP;
    std::vector<Ref<Object>> liInss;

    static void Describe(Type<UiWorkshop>& type);

    void Show();
    void Hide() { object().SetActive(false); }

private:
    void OnCreate() override;
};

class UiWorkshopSlotLi : public Component {
public:
    Ref<Text> txt_slotType, txt_slotSize;
    Ref<UiFlightPartDetail> uiDetail;
    Ref<Object> imgEmptyGo, upgradeBtnGo;

    static void Describe(Type<UiWorkshopSlotLi>& type);

    void Init(const VehicleSlot& slot);
    void OnClick_change() {}
    void OnClick_upgrade() { LogInfo("upgrade!"); }
};

// An owned part as a row with an equip button.
class UiFlightPartLi : public Component {
public:
    Ref<Text> txt_name;
    bool canEquip = false;

    static void Describe(Type<UiFlightPartLi>& type);

    void Init(const PartRecord& s, std::function<void()> onEquip);
    void OnClick_equip();

private:
    std::function<void()> actOnEquip;
};

}  // namespace vantoria
