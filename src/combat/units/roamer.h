#pragma once

#include "engine/core/math.h"

namespace vantoria {

// A unit on the ground that a stage sends somewhere when it brings it into play.
class Roamer {
public:
    virtual void HeadFor(Vec3 targetPos) = 0;

protected:
    ~Roamer() = default;
};

}  // namespace vantoria
