/*
 * Declares the call that registers the engine's own component types.
 */
#pragma once

namespace vantoria {

class Registry;

void RegisterEngineComponents(Registry& registry);

}  // namespace vantoria
