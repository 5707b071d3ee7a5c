#include "engine/core/time.h"

#include <algorithm>

namespace vantoria {
namespace {

// After a stall the game slows down instead of leaping ahead.
constexpr float kLongestFrame = 0.1F;
constexpr float kShortestStep = 0.002F;

}  // namespace

Time::State Time::state;

void Time::SetTimeScale(float scale) {
    state.timeScale = std::max(scale, 0.0F);
}

void Time::SetStepLength(float seconds) {
    // The frame keeps its place between two steps, or the picture would jump when slow motion starts or ends.
    const float length = std::max(seconds, kShortestStep);
    if (state.timeOwedToSteps < state.stepLength) state.timeOwedToSteps *= length / state.stepLength;
    state.stepLength = length;
}

void Time::Reset() {
    state = {};
}

void Time::BeginFrame(float realSeconds) {
    state.unscaledDeltaTime = std::clamp(realSeconds, 0.0F, kLongestFrame);
    state.deltaTime = state.unscaledDeltaTime * state.timeScale;
    state.unscaledTime += state.unscaledDeltaTime;
    state.time += state.deltaTime;
    state.timeOwedToSteps += state.deltaTime;
    state.haveStepsRun = false;
    ++state.frameCount;
}

bool Time::BeginStep() {
    if (state.timeOwedToSteps < state.stepLength) {
        state.stepBlend = static_cast<float>(state.timeOwedToSteps / state.stepLength);
        state.haveStepsRun = true;
        return false;
    }
    state.timeOwedToSteps -= state.stepLength;
    ++state.stepCount;
    state.isInStep = true;
    return true;
}

}  // namespace vantoria
