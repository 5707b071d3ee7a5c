/*
 * Adds the reward widgets and the loading cover to the registry it is given, and keeps no state,
 * so the caller chooses the registry and the moment.
 */
#include "data/widgets/components.h"

#include "data/widgets/lic_item.h"
#include "data/widgets/lic_stage_reward.h"
#include "data/widgets/reward_icon_ui.h"
#include "data/widgets/ui_loading.h"
#include "data/widgets/ui_show_reward.h"
#include "engine/scene/registry.h"

namespace vantoria {

void RegisterRewardWidgets(Registry& registry) {
    registry.Add<UiLoading, UIShowReward, LICItem, LIItem, LICItemSequential, LICStageReward>();
    registry.Add<RewardIconUi, RewardIconsUi, RewardCollectUi>();
}

}  // namespace vantoria
