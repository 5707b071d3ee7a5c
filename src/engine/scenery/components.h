/*
 * Declares the call that adds the scenery's component types to a registry.
 */
#pragma once

namespace vantoria {

class Registry;

void RegisterSceneryComponents(Registry& registry);

}  // namespace vantoria
