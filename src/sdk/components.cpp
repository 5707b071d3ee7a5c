#include "sdk/components.h"

namespace vantoria {

void RegisterSdkComponents([[maybe_unused]] Registry& registry) {}

}  // namespace vantoria
