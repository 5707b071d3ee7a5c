/*
 * Hands this layer's component types to the engine's registry in one call: the reward widgets
 * first, then the data components, and the data rules last.
 */
#include "data/components.h"

#include "data/asset_rules.h"
#include "data/balance.h"
#include "data/db.h"
#include "data/iap_item.h"
#include "data/save_notice.h"
#include "data/user.h"
#include "data/widgets/components.h"
#include "engine/scene/registry.h"

namespace vantoria {

void RegisterDataComponents(Registry& registry) {
    RegisterRewardWidgets(registry);
    registry.Add<Actor, Rewardable, Stat, Record, IapItem>();
    registry.Add<User, SaveNotice, Balance, DB>();
    RegisterDataRules(registry);
}

}  // namespace vantoria
