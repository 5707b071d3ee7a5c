#pragma once

namespace vantoria {

class AssetCheck;

// Every file in assets/stages/ builds, and can be won for a star.
void CheckStageFiles(AssetCheck& check);
// A generated stage fields only enemy planes that some earlier stage has brought in.
void CheckGeneratedPlanes(AssetCheck& check);
// The player and the boss start in clear air, in every background that a generated stage may get.
void CheckGeneratedStart(AssetCheck& check);

}  // namespace vantoria
