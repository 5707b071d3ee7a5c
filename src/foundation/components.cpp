#include "foundation/components.h"

namespace vantoria {

void RegisterFoundationComponents([[maybe_unused]] Registry& registry) {}

}  // namespace vantoria
