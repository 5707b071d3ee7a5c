#pragma once

#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace vantoria {

// A colour that changes along a scale. In data it is a list of [position, colour] in rising order.
struct Gradient {
    struct Key {
        float position;
        Color color;
    };
    std::vector<Key> keys;

    // Holds its first and last colours outside its keys; white when it has none.
    Color Evaluate(float position) const;
};

void ReadValue(const Json& json, Gradient& gradient);

// Scales all four channels.
inline Color operator*(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a * factor};
}

}  // namespace vantoria
