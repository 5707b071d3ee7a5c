#pragma once

#include "engine/core/math.h"

namespace vantoria {

class Json;

// A point of a box, from (0, 0) at its bottom left to (1, 1). In data it is "center", "left", "top-right" and so on.
struct Alignment {
    Vec2 point{0.5F};
};

// The part of its parent that an element holds on to. Where the two differ the element stretches between them.
// In data: an alignment, "stretch", a strip such as "stretch-top" or "stretch-left", [x, y] or
// [minX, minY, maxX, maxY].
struct Anchor {
    Vec2 min{0.5F};
    Vec2 max{0.5F};
};

// In data: one number, [horizontal, vertical], or [left, top, right, bottom].
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
    }
};

void ReadValue(const Json& json, Alignment& alignment);
void ReadValue(const Json& json, Anchor& anchor);
void ReadValue(const Json& json, Insets& insets);

}  // namespace vantoria
