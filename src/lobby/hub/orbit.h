#pragma once

#include "engine/core/math.h"

namespace vantoria {

// The camera's way round the plane on show: a slow turn, and whatever a drag adds to it.
class Orbit {
public:
    float camAngX = 0, camAngY = 0;  // Degrees.

    void Update(float dt);
    Pose CameraPose(const Pose& plane) const;

private:
    Vec2 lastMosuePos;
    bool canDrag = false;
};

}  // namespace vantoria
