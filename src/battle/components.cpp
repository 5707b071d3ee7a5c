#include "battle/components.h"

namespace vantoria {

void RegisterBattleComponents([[maybe_unused]] Registry& registry) {}

}  // namespace vantoria
