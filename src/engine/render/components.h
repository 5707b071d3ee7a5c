/*
 * Declares the call that adds the rendering components to a registry.
 */
#pragma once

namespace vantoria {

class Registry;

void RegisterRenderComponents(Registry& registry);

}  // namespace vantoria
