/*
 * Counts the fingers on a control, and glides its press amount to 1 with the first and back to 0
 * after the last.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/type.h"

namespace vantoria {
namespace {

constexpr float kPressSeconds = 0.06F;
constexpr float kReleaseSeconds = 0.12F;

}  // namespace

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (++fingers == 1) press.MoveTo(1, kPressSeconds);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    fingers = std::max(fingers - 1, 0);
    if (fingers == 0) press.MoveTo(0, kReleaseSeconds);
}

void Selectable::Glide::MoveTo(float goal, float seconds) {
    // This must come before the other fields change, because value() reads them. Starting from the
    // present value avoids a jump when a release interrupts a press.
    from = value();
    to = goal;
    duration = seconds;
    startTime = Time::unscaledTime();
}

float Selectable::Glide::value() const {
    const auto elapsed = float(Time::unscaledTime() - startTime);
    if (elapsed >= duration) return to;
    // Fast at first, then slowing: halfway through the time, 87.5% of the way is done. A duration
    // of 0 has returned above, before the division.
    const float left = 1 - elapsed / duration;
    return Lerp(to, from, left * left * left);
}

}  // namespace vantoria
