#pragma once

#include "engine/core/math.h"

namespace vantoria::bake {

// Twice the area of a flat triangle: positive when its corners run anticlockwise.
inline float DoubleArea(Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 toB = b - a, toC = c - a;
    return toB.x * toC.y - toB.y * toC.x;
}

// How much each corner counts at a point. They add up to the triangle's DoubleArea, and inside it all have its sign.
inline Vec3 CornerWeights(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    return {DoubleArea(point, b, c), DoubleArea(point, c, a), DoubleArea(point, a, b)};
}

}  // namespace vantoria::bake
