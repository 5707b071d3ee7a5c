#pragma once

#include "engine/core/math.h"

namespace vantoria {

inline Rect RectBetween(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// Has no area when the two do not meet.
inline Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min(), b.min());
    return RectBetween(min, glm::max(min, glm::min(a.max(), b.max())));
}

// Takes the points of one element to the screen: a flat scale, turn and shift.
struct Placement {
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    Vec2 origin{0};

    Vec2 Apply(Vec2 point) const { return origin + right * point.x + up * point.y; }

    Vec2 Undo(Vec2 point) const {
        const Vec2 d = point - origin;
        return Vec2{d.x * up.y - d.y * up.x, d.y * right.x - d.x * right.y} / area();
    }

    Placement Then(const Placement& outer) const {
        return {outer.right * right.x + outer.up * right.y, outer.right * up.x + outer.up * up.y, outer.Apply(origin)};
    }

    Rect Bounds(const Rect& rect) const {
        const Vec2 half = rect.size() / 2.0F;
        const Vec2 reach = glm::abs(right) * half.x + glm::abs(up) * half.y;
        const Vec2 middle = Apply(rect.center());
        return RectBetween(middle - reach, middle + reach);
    }

    // How much of the screen one square unit takes; 0 for an element that is scaled to nothing.
    float area() const { return right.x * up.y - right.y * up.x; }
    bool isUpright() const { return right.y == 0 && up.x == 0; }
};

}  // namespace vantoria
