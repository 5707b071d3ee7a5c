#pragma once

namespace vantoria {

class AssetCheck;

// Someone on a first flight points the nose at the marker, steers gently and holds the gun down. In the first area,
// flying so never ends in a hill, and whatever shoots at them is near enough to be seen.
void CheckFirstArea(AssetCheck& check);
// In every stage, each enemy's pilot fires its second weapon from where the shots still carry.
void CheckEnemyReach(AssetCheck& check);

}  // namespace vantoria
