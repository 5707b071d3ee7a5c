#pragma once

#include "combat/actors/side.h"
#include "engine/core/math.h"

namespace vantoria {

class Flight;

// Takes a plane from the pool, new or used, and starts it on that side with the weapons of its template.
Flight& LaunchPlane(const Flight& original, Pose pose, const SpawnName& spawn);

}  // namespace vantoria
