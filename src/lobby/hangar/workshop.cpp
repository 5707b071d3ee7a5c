/*
 * Lists the slots of the plane on show and fills the rows when the list opens. UiWorkshop::Show
 * recycles its rows through the pool and hands each slot to a UiWorkshopSlotLi, which keeps no
 * reference to it, so a later change of parts is seen only after another Show. UiFlightPartLi is a
 * separate row that holds a callback and runs it on a click.
 */
#include "lobby/hangar/workshop.h"

#include "combat/flight/flight.h"
#include "combat/vehicles/vehicle_part.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "foundation/pool_manager.h"
#include "lobby/hangar/part_detail.h"
#include "lobby/hub/lobby_manager.h"

namespace vantoria {

void UiWorkshop::Describe(Type<UiWorkshop>& type) {
    type.Field("liRoot", &UiWorkshop::liRoot);
    type.Field("liP", &UiWorkshop::liP);
    type.Action("Show", &UiWorkshop::Show);
    type.Action("Hide", &UiWorkshop::Hide);
}

void UiWorkshop::OnCreate() {
    liP->SetActive(false);
    Hide();
}

void UiWorkshop::Show() {
    object().SetActive(true);
    PoolManager::ins->ReturnObjsToPool(liInss);
    for (const VehicleSlot& slot : LobbyManager::ins->v->slots) {
        liInss.emplace_back(PoolManager::ins->GetObjectFromPool(*liP, *liRoot));
        liInss.back()->Get<UiWorkshopSlotLi>()->Init(slot);
    }
}

void UiWorkshopSlotLi::Describe(Type<UiWorkshopSlotLi>& type) {
    type.Field("txt_slotType", &UiWorkshopSlotLi::txt_slotType);
    type.Field("txt_slotSize", &UiWorkshopSlotLi::txt_slotSize);
    type.Field("uiDetail", &UiWorkshopSlotLi::uiDetail);
    type.Field("imgEmptyGo", &UiWorkshopSlotLi::imgEmptyGo);
    type.Field("upgradeBtnGo", &UiWorkshopSlotLi::upgradeBtnGo);
    type.Action("OnClick_change", &UiWorkshopSlotLi::OnClick_change);
    type.Action("OnClick_upgrade", &UiWorkshopSlotLi::OnClick_upgrade);
}

void UiWorkshopSlotLi::Init(const VehicleSlot& slot) {
    const bool isFilled = bool(slot.part);
    txt_slotType->SetText(EnumName(slot.type));
    txt_slotSize->SetText(EnumName(slot.size));
    imgEmptyGo->SetActive(!isFilled);
    uiDetail->object().SetActive(isFilled);
    upgradeBtnGo->SetActive(isFilled);
    if (isFilled) uiDetail->UpdateUI(*slot.part->s);
}

void UiFlightPartLi::Describe(Type<UiFlightPartLi>& type) {
    type.Field("txt_name", &UiFlightPartLi::txt_name);
    type.Field("canEquip", &UiFlightPartLi::canEquip);
    type.Action("OnClick_equip", &UiFlightPartLi::OnClick_equip);
}

void UiFlightPartLi::Init(const PartRecord& s, std::function<void()> onEquip) {
    // A record that finds no part leaves the name as it was.
    if (const VehiclePart* part = s.p()) txt_name->SetText(JLang::ToStr(part->fullName));
    actOnEquip = std::move(onEquip);
}

void UiFlightPartLi::OnClick_equip() {
    // Runs a copy, as the callback may call Init on this row and so replace actOnEquip while it is
    // still running. An empty callback is passed over, since calling it would throw.
    const std::function<void()> onEquip = actOnEquip;
    if (onEquip && canEquip) onEquip();
}

}  // namespace vantoria
