/*
 * Declares the call that registers the services' components.
 */
#pragma once

namespace vantoria {

class Registry;

void RegisterServicesComponents(Registry& registry);

}  // namespace vantoria
