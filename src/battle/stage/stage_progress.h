#pragma once

#include <string_view>

#include "battle/stage/stage.h"
#include "engine/core/event.h"

namespace vantoria {

class Flight;

// What the stage tells of its objectives as they go: counts, time and the objective's text, and the end of a cut
// scene. The display listens; a stage runs the same with nobody listening.
struct StageProgress {
    // The step's count, as "done / total" beside the objective.
    static inline Event<bool> onCounterShown;
    static inline Event<int, int> onCounter;
    static inline Event<std::string_view> onObjective;
    static inline Event<bool> onTimeShown;
    static inline Event<float> onTimeLeft;  // Seconds.
    static inline Event<> onTimeAdded;
    static inline Event<bool> onTargetsShown;
    static inline Event<int, int> onTargets;  // Destroyed, of the total.
    static inline Event<bool> onKillsShown;
    static inline Event<int> onKills;
    // The points of one kill, and the score that they make with the rest.
    static inline Event<int> onScored;
    static inline Event<int, const Stage::Step*> onScore;
    // An actor that the stage shows from now on, which may have a mark that was hidden so far.
    static inline Event<Actor&> onTargetShown;
    // The player's plane, when it sat the cut scene out, flies again.
    static inline Event<Flight*> onCutSceneEnded;
};

}  // namespace vantoria
