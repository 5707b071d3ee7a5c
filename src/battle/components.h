/*
 * Declares the call that registers the battle's components and asset rules.
 */
#pragma once

namespace vantoria {

class Registry;

void RegisterBattleComponents(Registry& registry);

}  // namespace vantoria
