/*
 * Declares the one call that registers the shared widgets' types.
 */
#pragma once

namespace vantoria {

class Registry;

void RegisterSharedWidgets(Registry& registry);

}  // namespace vantoria
