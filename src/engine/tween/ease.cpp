#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace vantoria {
namespace {

float ElasticIn(float t) {
    constexpr float kPeriod = 0.3F;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float BackIn(float t) {
    constexpr float kTenPercentOvershoot = 1.70158F;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

// A ball dropped from 1 and played backwards: each bounce is half as long as the one before.
float BounceIn(float t) {
    constexpr float kFallsInAll = 2.75F;
    float sinceTop = (1 - t) * kFallsInAll;
    float reach = 1;
    while (sinceTop > reach && reach > 0.125F) {
        sinceTop -= 1.5F * reach;
        reach /= 2;
    }
    return reach * reach - sinceTop * sinceTop;
}

// Each family is given by its "In" curve, in the order of the enumeration.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    ElasticIn,
    BackIn,
    BounceIn,
};

enum Side { kIn, kOut, kInOut, kSideCount };

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / kSideCount];
    if (index % kSideCount == kIn) return in(t);
    if (index % kSideCount == kOut) return 1 - in(1 - t);
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace vantoria
