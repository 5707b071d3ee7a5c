#include "combat/components.h"

namespace vantoria {

void RegisterCombatComponents([[maybe_unused]] Registry& registry) {}

}  // namespace vantoria
