/*
 * Evaluates a curve through keys of time and value, and reads one from data. Between two keys the
 * value follows a straight line or a cubic; outside them it holds the nearest end's value. The
 * divisions by a span of time rely on rising times, which ReadValue enforces.
 */
#include "engine/core/curve.h"

#include "engine/core/error.h"
#include "engine/core/json_values.h"

namespace vantoria {
namespace {

float Slope(Vec2 from, Vec2 to) {
    return (to.y - from.y) / (to.x - from.x);
}

// Flat at the ends and at peaks; elsewhere the harmonic mean of both sides, which cannot overshoot.
float TangentAt(const std::vector<Vec2>& keys, size_t i) {
    if (i == 0 || i + 1 == keys.size()) return 0;
    const float before = Slope(keys[i - 1], keys[i]);
    const float after = Slope(keys[i], keys[i + 1]);
    // Slopes 1 and 3 give 1.5, while 1 and -3 make a peak and give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The negated test also catches a NaN time, which would fail both plain comparisons.
    if (!(time > keys.front().x)) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;

    size_t next = 1;
    while (keys[next].x < time) ++next;
    const Vec2 from = keys[next - 1], to = keys[next];
    const float span = to.x - from.x;
    const float t = (time - from.x) / span;
    if (!isSmooth) return Lerp(from.y, to.y, t);

    // Together with the smoothstep on the next line this makes the cubic Hermite curve with these
    // two tangents.
    const float bend = TangentAt(keys, next - 1) * (1 - t) - TangentAt(keys, next) * t;
    return Lerp(from.y, to.y, t * t * (3 - 2 * t)) + bend * span * t * (1 - t);
}

void ReadValue(const Json& json, Curve& curve) {
    // A number gives a constant, an array straight lines, and an object with a "smooth" array the
    // cubic.
    curve = {.isSmooth = json.IsObject()};
    if (json.IsNumber()) {
        curve.keys = {{0, json.AsFloat()}};
        return;
    }
    for (const Json& item : (curve.isSmooth ? json["smooth"] : json).AsArray()) {
        Vec2 key;
        ReadValue(item, key);
        if (!curve.keys.empty() && key.x <= curve.keys.back().x) throw Error("the times of a curve must rise");
        curve.keys.push_back(key);
    }
}

}  // namespace vantoria
