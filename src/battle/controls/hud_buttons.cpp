/*
 * Passes button presses on to the player's plane. Bind stores the plane in localV and fills the
 * item buttons from the user's save; the handlers test localV first, so presses before Bind or
 * after Unbind have no effect. The flap break is the one action with a price and a running time of
 * its own, and flapbreak marks that it is under way.
 */
#include "battle/controls/hud_buttons.h"

#include "battle/controls/rewardable_btn.h"
#include "battle/hud/ui_sequential.h"
#include "combat/flight/flight.h"
#include "combat/skills/stat_holds.h"
#include "data/template_ids.h"
#include "data/user.h"
#include "engine/assets/localization.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vantoria {
namespace {

constexpr float kFlapBreakCost = 4;
constexpr float kFlapBreakSeconds = 3.4F;
constexpr float kFlapBreakStat = 3;  // Both the speed and the acceleration, meanwhile.

}  // namespace

void HudButtons::FireButton::Describe(Type<FireButton>& type) {
    type.Field("txt_btnTitle", &FireButton::txt_btnTitle);
    type.Field("txt_btnQunatity", &FireButton::txt_btnQunatity);
    type.Field("img_btnIcon", &FireButton::img_btnIcon);
    type.Field("img_btnQunatity", &FireButton::img_btnQunatity);
    type.Field("img_btnCool", &FireButton::img_btnCool);
}

void HudButtons::Describe(Type<HudButtons>& type) {
    type.Field("fireButtons", &HudButtons::fireButtons);
    type.Field("itemBtns", &HudButtons::itemBtns);
}

void HudButtons::Bind(Flight& flight) {
    localV = flight;
    BindConsumables();
}

void HudButtons::OnPress_boost(bool isOn) {
    if (localV) localV->Boost(isOn);
}

void HudButtons::OnPress_break(bool isOn) {
    if (localV) localV->Break(isOn);
}

void HudButtons::OnPress_weapon0(bool isOn) {
    if (localV) localV->UseWeapon0(isOn);
}

void HudButtons::OnPress_weapon1(bool isOn) {
    if (localV) localV->UseWeapon1(isOn);
}

void HudButtons::OnClick_evade() {
    if (localV) localV->Evade();
}

void HudButtons::OnClick_consumable1() {
    // Uses the first item button, which holds the first usable entry that BindConsumables found.
    if (localV && !itemBtns.empty()) itemBtns.front()->Use(*localV);
}

void HudButtons::OnPress_flapBreak() {
    if (!localV) return;
    // Tested before anything is taken, so a refused press costs nothing and only shows the
    // warning.
    if (localV->boostGauge().c < kFlapBreakCost) {
        return UiSequential::ins->Add(UiSequential::Type::Warning, Translate("NotEnoughBoosters"));
    }
    localV->boostGauge().AddC(-kFlapBreakCost);
    if (std::exchange(flapbreak, true)) return;

    StatHolds& holds = StatHolds::On(localV->object());
    holds.Hold(localV->AcL, kFlapBreakStat, kFlapBreakSeconds);
    holds.Hold(localV->spD, kFlapBreakStat, kFlapBreakSeconds);
    localV->flapBreak();
    // Runs for as long as the two holds, so the flag clears when the raised stats run out.
    DelayedCall(object(), kFlapBreakSeconds, [this] { flapbreak = false; });
}

// Fills the buttons in the order of the save's list; si decides whether an entry counts, not which
// button it gets. With two buttons and three usable entries the third is left out. With one entry
// the second button is initialised with null, which empties it.
void HudButtons::BindConsumables() {
    auto button = itemBtns.begin();
    for (const auto& entry : User::ins->s.rewardableSs) {
        // A save may mark anything as equipped, but only a consumable can be used.
        const bool isConsumable = entry->r() && FindTemplate(kConsumableFolder, entry->id);
        if (entry->si >= 0 && isConsumable && button != itemBtns.end()) (*button++)->Init(entry);
    }
    for (; button != itemBtns.end(); ++button) (*button)->Init(nullptr);
}

}  // namespace vantoria
