// What the display's buttons do to the player's plane. Before there is one they do nothing.
#include "battle/controls/rewardable_btn.h"
#include "battle/hud/ui_hud.h"
#include "battle/hud/ui_sequential.h"
#include "combat/flight/flight.h"
#include "combat/skills/stat_holds.h"
#include "data/template_ids.h"
#include "data/user.h"
#include "engine/assets/localization.h"
#include "engine/tween/tweens.h"

namespace vantoria {
namespace {

constexpr float kFlapBreakCost = 4;
constexpr float kFlapBreakSeconds = 3.4F;
constexpr float kFlapBreakStat = 3;  // Both the speed and the acceleration, meanwhile.

}  // namespace

void UiHud::OnPress_boost(bool isOn) {
    if (localV) localV->Boost(isOn);
}

void UiHud::OnPress_break(bool isOn) {
    if (localV) localV->Break(isOn);
}

void UiHud::OnPress_weapon0(bool isOn) {
    if (localV) localV->UseWeapon0(isOn);
}

void UiHud::OnPress_weapon1(bool isOn) {
    if (localV) localV->UseWeapon1(isOn);
}

void UiHud::OnClick_evade() {
    if (localV) localV->Evade();
}

void UiHud::OnClick_consumable1() {
    if (localV && !itemBtns.empty()) itemBtns.front()->Use(*localV);
}

void UiHud::OnPress_flapBreak() {
    if (!localV) return;
    if (localV->boostGauge().c < kFlapBreakCost) {
        return UiSequential::ins->Add(UiSequential::Type::Warning, Translate("NotEnoughBoosters"));
    }
    localV->boostGauge().AddC(-kFlapBreakCost);
    if (std::exchange(flapbreak, true)) return;

    StatHolds& holds = StatHolds::On(localV->object());
    holds.Hold(localV->AcL, kFlapBreakStat, kFlapBreakSeconds);
    holds.Hold(localV->spD, kFlapBreakStat, kFlapBreakSeconds);
    localV->flapBreak();
    DelayedCall(object(), kFlapBreakSeconds, [this] { flapbreak = false; });
}

void UiHud::BindConsumables() {
    auto button = itemBtns.begin();
    for (const auto& entry : User::ins->s.rewardableSs) {
        // A save may mark anything as equipped, but only a consumable can be used.
        const bool isConsumable = entry->r() && FindTemplate(kConsumableFolder, entry->id);
        if (entry->si >= 0 && isConsumable && button != itemBtns.end()) (*button++)->Init(entry);
    }
    for (; button != itemBtns.end(); ++button) (*button)->Init(nullptr);
}

}  // namespace vantoria
