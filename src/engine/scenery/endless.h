#pragma once

#include "engine/core/math.h"

namespace vantoria {

// Land and clouds fill a square centred on the origin that repeats without end. It is the size that the terrain is
// baked at.
inline constexpr float kWorldPeriod = 12288;

// The ground is lost in the haze at this range; groundFog() in air.glsl has the same figure.
inline constexpr float kSightRange = 7200;

// The whole periods that bring a point nearest to another.
inline Vec3 ShiftToward(Vec3 point, Vec3 target) {
    const Vec3 periods = glm::floor((target - point) / kWorldPeriod + 0.5F);
    return Vec3(periods.x, 0, periods.z) * kWorldPeriod;
}

// Calls `visit(shift)` for each repeat of a point that may lie within a horizontal `range` of the eye.
void ForEachRepeat(Vec3 point, Vec3 eye, float range, auto visit) {
    const Vec3 first = glm::ceil((eye - range - point) / kWorldPeriod);
    const Vec3 last = glm::floor((eye + range - point) / kWorldPeriod);
    for (int z = static_cast<int>(first.z); z <= static_cast<int>(last.z); ++z) {
        for (int x = static_cast<int>(first.x); x <= static_cast<int>(last.x); ++x) visit(Vec3(x, 0, z) * kWorldPeriod);
    }
}

}  // namespace vantoria
