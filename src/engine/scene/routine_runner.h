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
    // What a routine's frame waits for, from its co_await.
    static void Await(Task& task, Wait::Kind kind, double wakeTime);

private:
    // What the walks of a frame read, side by side, so that a crowd's many waiting routines are passed over without
    // each being fetched from memory.
    struct Entry {
        std::unique_ptr<Task> task;
        bool isOver = false;
        Wait::Kind kind = Wait::Kind::RealSeconds;
        int64_t waitingSinceFrame = 0;
        double wakeTime = 0;

        bool IsDue(Wait::Kind asked) const;
    };

    void ResumeWaitingFor(Wait::Kind kind);
    static void Resume(Task& task);

    std::vector<Entry> entries;
    int endedSinceSweep = 0;
    std::vector<std::unique_ptr<Task>> spareEnded;  // Kept for its room.
};

}  // namespace vantoria
