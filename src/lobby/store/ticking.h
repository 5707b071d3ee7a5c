#pragma once

#include "engine/scene/component.h"
#include "foundation/scheduler.h"

namespace vantoria {

// A widget with a count-down. It redraws once a second for as long as it is enabled.
class Ticking : public Component {
protected:
    // A wait of no seconds is over in the very frame that starts it.
    static bool IsOver(const Scheduler::S& wait) { return wait.RemainTime() <= TimeSpan::zero(); }
    static std::string Minutes(const Scheduler::S& wait) {
        return wait.RemainTimeToString(Scheduler::SpanFormat::MMSS, "00:00");
    }
    static std::string Hours(const Scheduler::S& wait) {
        return wait.RemainTimeToString(Scheduler::SpanFormat::HHMMSS, "00:00:00");
    }

    void OnEnable() override { Restart(loop, Loop()); }
    void OnDisable() override { loop.Stop(); }

private:
    virtual void Tick() = 0;

    Routine Loop() {
        while (true) {
            Tick();
            co_await Seconds{1};
        }
    }

    RoutineHandle loop;
};

}  // namespace vantoria
