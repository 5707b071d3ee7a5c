/*
 * Declares the call that enters the interface's components in a registry.
 */
#pragma once

namespace vantoria {

class Registry;

void RegisterUiComponents(Registry& registry);

}  // namespace vantoria
