#pragma once

#include <string_view>

namespace vantoria {

class AssetCheck;
class Registry;

void RegisterDataRules(Registry& registry);

// For whatever grants a reward: it must be a currency, a counter or a consumable, as no grant makes a plane or a part
// owned.
void RequireGrantable(AssetCheck& check, std::string_view where, std::string_view id);

bool IsCurrency(std::string_view id);

}  // namespace vantoria
