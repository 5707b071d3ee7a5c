#include "services/components.h"

namespace vantoria {

void RegisterServicesComponents([[maybe_unused]] Registry& registry) {}

}  // namespace vantoria
