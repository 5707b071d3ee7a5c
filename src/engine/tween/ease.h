#pragma once

namespace vantoria {

// How an animation's speed changes: "In" starts slowly, "Out" ends slowly. Back and Elastic overshoot.
enum class Ease {
    Linear,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

// How far along the way an animation is at `t`, a fraction of its time. Exactly 0 at the start and 1 at the end.
float Evaluate(Ease ease, float t);

}  // namespace vantoria
