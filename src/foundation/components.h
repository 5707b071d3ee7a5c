/*
 * Declares the single entry point that registers the foundation's components.
 */
#pragma once

namespace vantoria {

class Registry;

void RegisterFoundationComponents(Registry& registry);

}  // namespace vantoria
