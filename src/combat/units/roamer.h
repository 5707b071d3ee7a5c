#pragma once

#include <optional>

#include "engine/core/math.h"

namespace vantoria {

// A unit on the ground that a stage sends somewhere when it brings it into play.
class Roamer {
public:
    virtual void HeadFor(Vec3 targetPos) = 0;

protected:
    ~Roamer() = default;
};

// A point of the navigation graph that can be reached from there, or nothing in a scene without one.
std::optional<Vec3> RandomPointNear(Vec3 position);

}  // namespace vantoria
