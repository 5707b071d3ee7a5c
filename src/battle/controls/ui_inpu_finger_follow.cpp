/*
 * Smooths the pointer's movement into input. Each frame of a held pointer adds a sample, and
 * letting go clears the result and the history.
 */
#include "battle/controls/ui_inpu_finger_follow.h"

#include "engine/device/device.h"
#include "engine/device/input.h"

namespace vantoria {

void UiInpuFingerFollow::OnUpdate() {
    constexpr size_t kTouchWindow = 10, kMouseWindow = 5;
    constexpr float kMouseAxisPerPixel = 0.1F;
    const Input& device = Input::Get();
    // The frame of the press clears too, so a new drag starts without samples from the last.
    if (!device.isPointerHeld() || device.isPointerDown()) {
        input = inputsSum = {};
        inputs.clear();
    } else if (Device::Get().isPhone()) {
        AddSample(device.pointerDelta() * Time::deltaTime(), kTouchWindow);
    } else {
        AddSample(device.pointerDelta() * kMouseAxisPerPixel, kMouseWindow);
    }
}

void UiInpuFingerFollow::AddSample(Vec2 sample, size_t window) {
    inputs.push_back(sample);
    inputsSum += sample;
    const size_t count = inputs.size();
    if (count >= window) {
        inputsSum -= inputs.front();
        inputs.pop_front();
    }
    // The first sample of a drag counts in full, as the count is 1.
    input = inputsSum / static_cast<float>(count);
}

}  // namespace vantoria
