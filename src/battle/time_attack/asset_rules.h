#pragma once

namespace vantoria {

class AssetCheck;

// The stage file, the tables and the template of time attack fit one another.
void CheckTimeAttack(AssetCheck& check);

}  // namespace vantoria
