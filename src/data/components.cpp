#include "data/components.h"

#include "data/widgets/components.h"

namespace vantoria {

void RegisterDataComponents(Registry& registry) {
    RegisterRewardWidgets(registry);
}

}  // namespace vantoria
