/*
 * Builds a row of buttons from the weapons in a vehicle's slots and puts a weapon on its fire
 * button when its row is tapped. A tap goes from the row to the selector, which has the vehicle
 * select the part and then redraws the rows. No row stores whether it is selected: it asks the
 * vehicle again whenever it draws, so only the weapon now in use writes to the shared fire button.
 */
#include "battle/controls/ui_weapon_select.h"

#include "battle/hud/ui_hud.h"
#include "combat/vehicles/vehicle.h"
#include "combat/weapons/vehicle_part_weapon.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/jmethod.h"
#include "foundation/pool_manager.h"

namespace vantoria {

void UiWeaponSelectBtn::Describe(Type<UiWeaponSelectBtn>& type) {
    type.Field("spr_bgBtn0", &UiWeaponSelectBtn::spr_bgBtn0);
    type.Field("spr_bgBtn1", &UiWeaponSelectBtn::spr_bgBtn1);
    type.Field("img_iconBg", &UiWeaponSelectBtn::img_iconBg);
    type.Field("img_icon", &UiWeaponSelectBtn::img_icon);
    type.Field("img_selectedA", &UiWeaponSelectBtn::img_selectedA);
    type.Field("img_selectedB", &UiWeaponSelectBtn::img_selectedB);
    type.Field("txt_name", &UiWeaponSelectBtn::txt_name);
    type.Field("txt_ammo", &UiWeaponSelectBtn::txt_ammo);
    type.Field("txt_key", &UiWeaponSelectBtn::txt_key);
    type.Action("OnPointerClick", &UiWeaponSelectBtn::OnPointerClick);
}

// Reads w unchecked, so it may only be asked once a weapon is set.
bool UiWeaponSelectBtn::isSecondary() const {
    return w->btn == HudButton::Weapon1;
}

// The weapon holds its button when it is among the vehicle's PartsOn that button. Weapon1 maps to
// index 1, anything else to 0.
HudButtons::FireButton* UiWeaponSelectBtn::fireButton() const {
    if (!w || !w->v) return nullptr;
    const auto onButton = w->v->PartsOn(w->btn);
    if (std::find(onButton.begin(), onButton.end(), w) == onButton.end()) return nullptr;
    return &HudButtons::ins->fireButtons[isSecondary() ? 1 : 0];
}

// Also serves as the redraw behind UpdateUi, so it must stay repeatable. w is set first because
// isSecondary and fireButton read it.
UiWeaponSelectBtn& UiWeaponSelectBtn::Init(VehiclePartWeapon& weapon) {
    w = weapon;
    weapon.selectBtn = this;
    txt_name->SetText(JLang::ToStr(weapon.fullName));
    img_icon->sprite = weapon.icon;
    img_iconBg->sprite = isSecondary() ? spr_bgBtn1 : spr_bgBtn0;
    const bool hasStock = weapon.statSd.contains(Stat::Type::ShotTotal);
    txt_ammo->SetText(hasStock ? FloatText(weapon.stat(Stat::Type::ShotTotal).c) : "");

    HudButtons::FireButton* button = fireButton();
    img_selectedA->SetActive(button && !isSecondary());
    img_selectedB->SetActive(button && isSecondary());
    // Comes after the stock text above, which it overwrites: a primary weapon in use shows its
    // magazine instead.
    if (button) TakeFireButton(*button);
    // With a reload time of 3 and 1.5 left, the fill is 0.5.
    UpdateCoolTime(InverseLerp(0, weapon.stat(Stat::Type::ReloadTime).c, weapon.reloadLeftT));
    return *this;
}

// A secondary weapon is measured by its whole stock, a primary one by its magazine: 30 shots left
// of 120 give the text "30" and a fill of 0.25.
void UiWeaponSelectBtn::TakeFireButton(HudButtons::FireButton& button) {
    button.txt_btnTitle->SetText(JLang::ToStr(w->fullName));
    button.img_btnIcon->sprite = w->icon;
    const Stat::S& supply = w->stat(isSecondary() ? Stat::Type::ShotTotal : Stat::Type::MagSize);
    const float left = isSecondary() ? supply.c : w->shotsInMag;
    UpdateQunatity(FloatText(left), InverseLerp(0, supply.m, left));
}

void UiWeaponSelectBtn::UpdateQunatity(std::string_view text, float fill) {
    const HudButtons::FireButton* button = fireButton();
    if (!button) return;
    txt_ammo->SetText(text);
    button->txt_btnQunatity->SetText(text);
    button->img_btnQunatity->fillAmount = fill;
}

void UiWeaponSelectBtn::UpdateCoolTime(float fill) {
    if (const HudButtons::FireButton* button = fireButton()) button->img_btnCool->fillAmount = fill;
}

void UiWeaponSelectBtn::OnPointerClick() {
    if (w) UiWeaponSelect::ins->OnWeaponSelected(*w);
}

// The text is set before the move, which leaves key without a dependable value.
void UiWeaponSelectBtn::BindKey(std::string key) {
    txt_key->SetText(key);
    object().Get<Button>()->key = std::move(key);
}

void UiWeaponSelect::Describe(Type<UiWeaponSelect>& type) {
    type.Field("liRoot", &UiWeaponSelect::liRoot);
    type.Field("liIns", &UiWeaponSelect::liIns);
}

void UiWeaponSelect::OnCreate() {
    ins = this;
    liIns->SetActive(false);
}

// Old rows go first, so a new plane does not add to the last one's. Empty slots fail the cast and
// are skipped.
void UiWeaponSelect::Init(Vehicle& vehicle) {
    v = vehicle;
    JMethod::DestroyAndClear(lis);
    for (const Vehicle::Slot& slot : vehicle.slots) {
        auto* weapon = dynamic_cast<VehiclePartWeapon*>(slot.part.get());
        if (!weapon || (slot.btn != HudButton::Weapon0 && slot.btn != HudButton::Weapon1)) continue;
        Object& row = PoolManager::ins->GetObjectFromPool(*liIns, *liRoot);
        lis.emplace_back(row.Get<UiWeaponSelectBtn>()->Init(*weapon));
        // Keys count the rows, not the slots: weapons in the first and third slots get "1" and
        // "2".
        lis.back()->BindKey(std::to_string(lis.size()));
    }
}

void UiWeaponSelect::OnWeaponSelected(VehiclePartWeapon& weapon) {
    if (weapon.btn == HudButton::Weapon1) UiHud::ins->lockOnType = weapon.lockOnType;
    v->SelectPart(weapon.s);
    // The row that lost the button must redraw too, to hide its selection mark.
    for (const auto& button : lis) button->UpdateUi();
}

void UiWeaponSelect::UpdateUi() const {
    for (const auto& button : lis) LogInfo("{}", button->object().path());
}

}  // namespace vantoria
