#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace vantoria {

class Component;

// Holds the started routines and resumes them, in the order in which they were started.
class RoutineRunner {
public:
    RoutineRunner();
    ~RoutineRunner();

    // The handle is set before the routine's first step, which may already use it.
    void Start(Component& owner, Routine routine, RoutineHandle& handle);
    static void Stop(Task& task);
    static void StopAllOf(Component& owner);

    void ResumeAfterUpdate();
    void ResumeAfterStep();
    void ResumeAtEndOfFrame();
    // Frees the routines that have ended or were stopped.
    void Sweep();

private:
    void ResumeWaitingFor(Wait::Kind kind);
    static void Resume(Task& task);

    std::vector<std::unique_ptr<Task>> tasks;
};

}  // namespace vantoria
