/*
 * Adds the land, sky, cloud and weather component types to the registry it is given, with one Add
 * call for each kind of scenery.
 */
#include "engine/scenery/components.h"

#include "engine/scene/registry.h"
#include "engine/scenery/clouds.h"
#include "engine/scenery/sky.h"
#include "engine/scenery/terrain.h"
#include "engine/scenery/weather.h"

namespace vantoria {

void RegisterSceneryComponents(Registry& registry) {
    registry.Add<Terrain, Sea>();
    registry.Add<Backdrop, SkyDome, SkyDisc>();
    registry.Add<CloudField, Plume>();
    registry.Add<ParticleField, LightningBolt, LensFlare>();
}

}  // namespace vantoria
