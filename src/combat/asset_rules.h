#pragma once

namespace vantoria {

class Registry;

// What `--check-assets` asks of the planes, the parts and the battle's pool as a whole.
void RegisterCombatRules(Registry& registry);

}  // namespace vantoria
