/*
 * Hands the component types of the battle's display to the registry it is given: gauges, readouts
 * and panels, and with them the on-screen controls from battle/controls. It creates no components
 * itself and keeps no state. The types are passed as template arguments, so a class added to a
 * list needs its header included above.
 */
#include "battle/hud/components.h"

#include "battle/controls/hud_buttons.h"
#include "battle/controls/rewardable_btn.h"
#include "battle/controls/ui_inpu_finger_follow.h"
#include "battle/controls/ui_virtual_controller.h"
#include "battle/controls/ui_weapon_select.h"
#include "battle/hud/crew_panels.h"
#include "battle/hud/hud_gauges.h"
#include "battle/hud/kill_mark.h"
#include "battle/hud/readouts.h"
#include "battle/hud/time_attack_panels.h"
#include "battle/hud/ui_hud.h"
#include "battle/hud/ui_image_number_item.h"
#include "battle/hud/ui_sequential.h"
#include "battle/hud/ui_target_info.h"
#include "engine/scene/registry.h"

namespace vantoria {

void RegisterHudComponents(Registry& registry) {
    registry.Add<UiHud, HudGauges, UITargetInfo, UITargetInfoRoot, UiImageNumberItem, UiSequential, UiBuffOverlay>();
    registry.Add<GetScore, UIWave, UIWaveInfo, UICrewInfo, CrewStats, KillMark, UiFramePerSecond, TimeAttackPanels>();
    registry.Add<UiVirtualControllerJoypad, UiVirtualControllerJoystic, UiVirtualControllerSensor, ControllerChoice>();
    registry.Add<UiInpuFingerFollow, UiWeaponSelect, UiWeaponSelectBtn, RewardableBtn, HudButtons>();
}

}  // namespace vantoria
