#include "data/components.h"

namespace vantoria {

void RegisterDataComponents([[maybe_unused]] Registry& registry) {}

}  // namespace vantoria
