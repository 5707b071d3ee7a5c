#pragma once

#include <cstdint>

namespace vantoria {

// Game time. Scaled time is the pause and the slow motion; unscaled time runs on through both.
class Time {
public:
    // The scaled length of this frame, or of this physics step when asked during one.
    static float deltaTime() { return state.isInStep ? state.stepLength : state.deltaTime; }
    static float unscaledDeltaTime() { return state.unscaledDeltaTime; }
    static double time() { return state.time; }
    static double unscaledTime() { return state.unscaledTime; }
    static int64_t frameCount() { return state.frameCount; }

    static float timeScale() { return state.timeScale; }
    static void SetTimeScale(float scale);
    // Scaled seconds between physics steps.
    static float stepLength() { return state.stepLength; }
    static void SetStepLength(float seconds);

    static bool isInStep() { return state.isInStep; }
    static bool haveStepsRun() { return state.haveStepsRun; }  // This frame's.
    static int64_t stepCount() { return state.stepCount; }
    // Where this frame lies between the last two steps, from 0 to 1.
    static float stepBlend() { return state.stepBlend; }

    // For the engine's frame: BeginFrame, then BeginStep and EndStep for as long as a step is due.
    static void Reset();
    static void BeginFrame(float realSeconds);
    static bool BeginStep();
    static void EndStep() { state.isInStep = false; }

private:
    struct State {
        double time = 0, unscaledTime = 0, timeOwedToSteps = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1, stepLength = 0.02F, stepBlend = 0;
        int64_t frameCount = 0, stepCount = 0;
        bool isInStep = false, haveStepsRun = false;
    };
    static State state;
};

}  // namespace vantoria
