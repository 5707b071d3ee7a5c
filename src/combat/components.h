/*
 * Declares the call that registers combat's components and asset rules.
 */
#pragma once

namespace vantoria {

class Registry;

void RegisterCombatComponents(Registry& registry);

}  // namespace vantoria
