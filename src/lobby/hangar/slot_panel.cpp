/*
 * Ties the hangar's slot buttons to the slots of a plane. places() lists the buttons in a fixed
 * order, and a position in that list is the slot index, so UpdateEquipUi, MarkOpenSlot and
 * CheckAsset go through it. UpdateEquipUi stores a slot pointer in the buttons and has to run
 * before MarkOpenSlot, which compares those pointers. A click hands the button's slot and index to
 * the part selector.
 */
#include "lobby/hangar/slot_panel.h"

#include "combat/flight/flight.h"
#include "combat/vehicles/vehicle_part.h"
#include "data/balance.h"
#include "engine/assets/templates.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/game_manager.h"
#include "foundation/widgets/ui_star.h"
#include "lobby/hangar/part_selector.h"
#include "lobby/hub/lobby_manager.h"
#include "lobby/hub/plane_standing.h"

namespace vantoria {
namespace {

// The order of plane.slots decides which slot is the nth. nth drops only on a slot of the right
// type, as && skips the decrement otherwise: for nth 1 the first match compares 1 and leaves 0,
// and the second is returned. Null when the plane has too few.
VehicleSlot* NthSlot(Flight& plane, PartType type, int nth) {
    for (VehicleSlot& slot : plane.slots) {
        if (slot.type == type && nth-- == 0) return &slot;
    }
    return nullptr;
}

}  // namespace

void UiEquipAndConsumablesEquipLi::Describe(Type<UiEquipAndConsumablesEquipLi>& type) {
    using Li = UiEquipAndConsumablesEquipLi;
    type.Field("btn", &Li::btn);
    type.Field("img_icon", &Li::img_icon);
    type.Field("img_add", &Li::img_add);
    type.Field("img_lv", &Li::img_lv);
    type.Field("img_focus", &Li::img_focus);
    type.Field("txt_lv", &Li::txt_lv);
    type.Field("uiStar", &Li::uiStar);
    type.Action("OnClick_this", &Li::OnClick_this);
}

void UiEquipAndConsumablesEquipLi::Init(VehicleSlot* shown, int index) {
    slot = shown;
    slotIdx = index;
    const VehiclePart* part = slot ? slot->part.get() : nullptr;
    // Off without a slot, since OnClick_this dereferences it.
    btn->interactable = bool(slot);
    img_add->object().SetActive(slot && !part);
    for (Object* each : {&img_icon->object(), &img_lv->object(), &uiStar->object()}) each->SetActive(part != nullptr);
    txt_lv->SetText(part ? std::to_string(part->s->l) : "");
    if (!part) return;
    img_icon->sprite = part->icon;
    uiStar->Set(static_cast<int>(part->size) + 1);
}

void UiEquipAndConsumablesEquipLi::OnClick_this() {
    if (PlaneStanding(LobbyManager::ins->v->object().name).isOwned) UiFlightPartSelectorNew::ins->Show(slotIdx, *slot);
}

void UiEquipAndConsumables::Describe(Type<UiEquipAndConsumables>& type) {
    type.Field("vulcanLi", &UiEquipAndConsumables::vulcanLi);
    type.Field("missileLis", &UiEquipAndConsumables::missileLis);
    type.Field("sWeaponLis", &UiEquipAndConsumables::sWeaponLis);
    type.Field("utilLis", &UiEquipAndConsumables::utilLis);
    type.Check(&UiEquipAndConsumables::CheckAsset);
}

void UiEquipAndConsumables::CheckAsset(AssetCheck& check) const {
    const std::vector<Place> all = places();
    for (Flight* plane : Templates::Get().Load(kGlobalTemplate).GetInChildren<Balance>()->playerFlights()) {
        for (const VehicleSlot& slot : plane->slots) {
            // The range test comes first, as idx then indexes the list. The very same slot is
            // asked for, so two slots with one idx cannot both pass.
            const bool hasButton = slot.idx >= 0 && slot.idx < std::ssize(all) &&
                                   NthSlot(*plane, all[slot.idx].type, all[slot.idx].nth) == &slot;
            check.Require(hasButton, "slot {} of {} is not numbered as its button is", slot.idx, plane->object().name);
        }
    }
}

std::vector<UiEquipAndConsumables::Place> UiEquipAndConsumables::places() const {
    std::vector<Place> all{{vulcanLi, PartType::Vulcan, 0}};
    const auto append = [&all](const std::vector<Ref<Li>>& buttons, PartType type) {
        for (int nth = 0; const Ref<Li>& button : buttons) all.push_back({button, type, nth++});
    };
    // With two missile and two special weapon buttons, the vulcan is 0, the missiles 1 and 2, the
    // special weapons 3 and 4, and the utils start at 5. Reordering these calls renumbers the
    // slots.
    append(missileLis, PartType::Missile);
    append(sWeaponLis, PartType::SpecialWeapon);
    append(utilLis, PartType::Util);
    return all;
}

void UiEquipAndConsumables::UpdateEquipUi(Flight& flight) {
    for (int slotIdx = 0; const Place& place : places()) {
        place.button->Init(NthSlot(flight, place.type, place.nth), slotIdx++);
    }
}

void UiEquipAndConsumables::MarkOpenSlot(const VehicleSlot* open) {
    // Buttons with no slot hold null, so open is tested first, or clearing the mark would light
    // them.
    for (const Place& place : places()) place.button->img_focus->object().SetActive(open && place.button->slot == open);
}

}  // namespace vantoria
