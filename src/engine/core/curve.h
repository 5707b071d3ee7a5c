#pragma once

#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace vantoria {

// A value over time. In data it is one number, a list of [time, value] joined by straight lines, or
// {"smooth": [[time, value], ...]}, which bends through the keys without overshooting them.
struct Curve {
    std::vector<Vec2> keys;
    bool isSmooth = false;

    // Holds its first and last values outside its keys; 0 when it has none.
    float Evaluate(float time) const;
};

void ReadValue(const Json& json, Curve& curve);

}  // namespace vantoria
