/*
 * Fetches an object for the given plane from the pool at the pose, then starts it under its spawn
 * name.
 */
#include "battle/time_attack/spawning.h"

#include "combat/flight/flight.h"
#include "foundation/pool_manager.h"

namespace vantoria {

Flight& LaunchPlane(const Flight& original, Pose pose, const SpawnName& spawn) {
    Flight& plane = *PoolManager::ins->GetObjectFromPool(original.object(), pose.position, pose.rotation).Get<Flight>();
    plane.StartAs(spawn);
    return plane;
}

}  // namespace vantoria
