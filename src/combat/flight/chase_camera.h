#pragma once

#include "engine/core/math.h"

namespace vantoria {

class Flight;

// Keeps the battle camera behind the player's plane.
class ChaseCamera {
public:
    // The pose is the plane's at the start of the step, and stickX what steers it sideways.
    void Follow(const Flight& plane, Pose pose, float stickX, float dt);

private:
    float inputXL_cam = 0;  // The stick, eased: the camera leans into a turn.
};

}  // namespace vantoria
