#include "engine/components.h"

namespace vantoria {

void RegisterEngineComponents([[maybe_unused]] Registry& registry) {}

}  // namespace vantoria
