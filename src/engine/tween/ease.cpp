/*
 * Turns a fraction of time into progress by picking a family's "In" curve and mirroring it for
 * "Out" and "InOut", with both ends settled beforehand.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace vantoria {
namespace {

float BackIn(float t) {
    constexpr float kTenPercentOvershoot = 1.70158F;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

// Each family is given by its "In" curve, in the order of the enumeration.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    BackIn,
};

enum Side { kIn, kOut, kInOut, kSideCount };

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    // The enumeration must keep its threes in the order of the table. OutQuad has index 4, so
    // family 1 and side 1, and at 0.25 it gives 1 - 0.75 * 0.75 = 0.4375.
    const auto in = kFamilies[index / kSideCount];
    if (index % kSideCount == kIn) return in(t);
    if (index % kSideCount == kOut) return 1 - in(1 - t);
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace vantoria
