/*
 * Hands the lobby's component classes to the registry from one place, in groups that roughly
 * follow the screens they serve. The headers above are here only to make those classes known, so a
 * new lobby component needs both its header included and its name in one of the calls.
 */
#include "lobby/components.h"

#include "engine/scene/registry.h"
#include "lobby/hangar/consumables.h"
#include "lobby/hangar/part_detail.h"
#include "lobby/hangar/part_info.h"
#include "lobby/hangar/part_selector.h"
#include "lobby/hangar/slot_panel.h"
#include "lobby/hangar/stat_list.h"
#include "lobby/hangar/workshop.h"
#include "lobby/hub/lic_flight.h"
#include "lobby/hub/lobby_manager.h"
#include "lobby/hub/screens.h"
#include "lobby/hub/top_bar.h"
#include "lobby/hub/view_framing.h"
#include "lobby/options/profile.h"
#include "lobby/options/support.h"
#include "lobby/options/ui_option.h"
#include "lobby/spare_widgets.h"
#include "lobby/stage_map/milestones.h"
#include "lobby/stage_map/ui_rank_mode.h"
#include "lobby/stage_map/ui_scenario_3d.h"
#include "lobby/stage_map/ui_stage_info.h"
#include "lobby/store/lic_shop.h"
#include "lobby/store/timed_gifts.h"
#include "lobby/store/ui_ad_item_li.h"
#include "lobby/store/ui_store.h"

namespace vantoria {

// The classes are template arguments, so the compiler checks their names: one that is renamed or
// removed in its header stops the build here. A new class that is left out causes no such error,
// so add it by hand. The caller keeps ownership of the registry, which is only used during this
// call.
void RegisterLobbyComponents(Registry& registry) {
    registry.Add<LobbyManager, ViewFraming, UITop, UINew, LICFlight, UiFlightLi>();
    registry.Add<UIMain, UIMode, UIFlightInfo, UiManage>();
    registry.Add<UiEquipAndConsumables, UiEquipAndConsumablesEquipLi>();
    registry.Add<UiEquipAndConsumablesConsumableLi, UIConsumableInfo>();
    registry.Add<UiFlightPartSelectorNew, UiFlightPartSelectorNewLi, UiFlightPartInfo, UiFlightPartDetail>();
    registry.Add<StatList, UiStatDetail, UiWorkshop, UiWorkshopSlotLi, UiFlightPartLi>();
    registry.Add<UiScenario3d, UiStageInfo, UIStageStarInfo, UiRankMode, LICCrewSlot>();
    registry.Add<MilestoneCard, MilestoneFocus, LICStarReward, LICTimeAttackReward>();
    registry.Add<LIStarRewards, LITimeAttackReward, UIStarRewards>();
    registry.Add<UiStore, LICShop, UIPackageDetail, UiDailyReward, UIRandomSupply, UIAlertRandomSupply>();
    registry.Add<UiOption, UISupport, UIHelp, UiPlayerInfo, UiPlayerProfile, LICClassInfo>();
    registry.Add<RewardGetBtn, UI_SqaudBuy, UiStageBtn, UiAdItemLi>();
}

}  // namespace vantoria
