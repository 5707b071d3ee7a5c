/*
 * Reads colour keys from JSON and blends between the two around a position; the binary search
 * relies on the order that reading checks.
 */
#include "engine/core/gradient.h"

#include "engine/core/error.h"
#include "engine/core/json_values.h"

namespace vantoria {

Color Gradient::Evaluate(float position) const {
    if (keys.empty()) return kWhite;
    // The first key strictly past the position, so the span blended over is never zero. Of two
    // keys at 0.5 the later wins at 0.5, which makes a hard step.
    const auto after = std::ranges::upper_bound(keys, position, {}, &Key::position);
    if (after == keys.begin()) return after->color;
    const Key& before = *(after - 1);
    if (after == keys.end()) return before.color;
    return Lerp(before.color, after->color, InverseLerp(before.position, after->position, position));
}

void ReadValue(const Json& json, Gradient& gradient) {
    gradient.keys.clear();
    for (const Json& entry : json.AsArray()) {
        if (entry.AsArray().size() != 2) throw Error("expected [position, colour]");
        Gradient::Key key{entry.AsArray()[0].AsFloat(), {}};
        ReadValue(entry.AsArray()[1], key.color);
        gradient.keys.push_back(key);
    }
    if (!std::ranges::is_sorted(gradient.keys, {}, &Gradient::Key::position)) throw Error("the positions must rise");
}

}  // namespace vantoria
