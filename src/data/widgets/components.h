/*
 * Declares the registration call; Registry is passed by reference, so a forward declaration is
 * enough.
 */
#pragma once

namespace vantoria {

class Registry;

void RegisterRewardWidgets(Registry& registry);

}  // namespace vantoria
