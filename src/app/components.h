#pragma once

namespace vantoria {

class Registry;

// Every component that scenes and templates may name, layer by layer.
void RegisterAllComponents(Registry& registry);

}  // namespace vantoria
