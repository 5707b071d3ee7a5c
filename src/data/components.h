/*
 * Declares the single call that registers the data layer's components with a Registry.
 */
#pragma once

namespace vantoria {

class Registry;

void RegisterDataComponents(Registry& registry);

}  // namespace vantoria
