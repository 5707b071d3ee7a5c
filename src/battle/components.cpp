#include "battle/components.h"

#include "battle/atmosphere/atmosphere.h"
#include "battle/atmosphere/camera_followers.h"
#include "engine/scene/registry.h"

namespace vantoria {

void RegisterBattleComponents(Registry& registry) {
    registry.Add<Atmosphere, CamParticle, SunCamPosSync, Cloud, CloudTrigger>();
}

}  // namespace vantoria
