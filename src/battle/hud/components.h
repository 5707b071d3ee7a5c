#pragma once

namespace vantoria {

class Registry;

// The display and its controls.
void RegisterHudComponents(Registry& registry);

}  // namespace vantoria
