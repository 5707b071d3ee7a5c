#pragma once

namespace vantoria {

// How an animation's speed changes: "In" starts slowly, "Out" ends slowly. Back overshoots.
enum class Ease {
    Linear,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InBack, OutBack, InOutBack,
    // clang-format on
};

// How far along the way an animation is at `t`, a fraction of its time. Exactly 0 at the start and 1 at the end.
float Evaluate(Ease ease, float t);

}  // namespace vantoria
