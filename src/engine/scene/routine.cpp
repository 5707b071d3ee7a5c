#include "engine/scene/routine.h"

#include <memory_resource>

#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"

namespace vantoria {
namespace {

std::pmr::memory_resource& RecycledMemory() {
#ifdef __SANITIZE_ADDRESS__
    return *std::pmr::new_delete_resource();  // Recycling would hide a use after the end.
#else
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
#endif
}

}  // namespace

// A started routine, with the routines that it is waiting for inside it.
struct Task : Tracked {
    Task(Component& owner, Routine routine, RoutineRunner& runner, size_t place)
        : owner(&owner), routine(std::move(routine)), runner(&runner), place(place) {}
    static void* operator new(size_t size) { return RecycledMemory().allocate(size); }
    static void operator delete(void* task, size_t size) { RecycledMemory().deallocate(task, size); }

    Component* owner;  // None once it has ended or was stopped.
    Task* nextOfOwner = nullptr;
    Routine routine;
    std::coroutine_handle<> innermost;
    RoutineRunner* runner;
    size_t place;  // In the runner's list.
};

void* Routine::promise_type::operator new(size_t size) {
    return RecycledMemory().allocate(size);
}

void Routine::promise_type::operator delete(void* frame, size_t size) {
    RecycledMemory().deallocate(frame, size);
}

std::coroutine_handle<> Routine::ResumeCaller::await_suspend(Frame finished) noexcept {
    const promise_type& promise = finished.promise();
    return promise.caller && promise.task->owner ? promise.caller : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    frame.promise().task = caller.promise().task;
    frame.promise().caller = caller;
    if (!frame.promise().task->owner) return std::noop_coroutine();
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) const {
    // Sixty frames of 1/60 s must count as a second, whichever way their sum was rounded.
    constexpr double kSlack = 1e-6;
    Task& task = *frame.promise().task;
    task.innermost = frame;
    RoutineRunner::Await(task, kind, (kind == Kind::Seconds ? Time::time() : Time::unscaledTime()) + seconds - kSlack);
}

bool RoutineHandle::isRunning() const {
    return task && task->owner;
}

void RoutineHandle::Stop() {
    if (task) RoutineRunner::Stop(*task);
}

RoutineRunner::RoutineRunner() = default;
RoutineRunner::~RoutineRunner() = default;

bool RoutineRunner::Entry::IsDue(Wait::Kind asked) const {
    if (kind == Wait::Kind::Step || kind == Wait::Kind::EndOfFrame) return kind == asked;
    if (asked != Wait::Kind::Seconds || waitingSinceFrame == Time::frameCount()) return false;
    return (kind == Wait::Kind::Seconds ? Time::time() : Time::unscaledTime()) >= wakeTime;
}

void RoutineRunner::Start(Component& owner, Routine routine, RoutineHandle& handle) {
    Entry& entry = entries.emplace_back();
    entry.task = std::make_unique<Task>(owner, std::move(routine), *this, entries.size() - 1);
    Task& task = *entry.task;
    task.routine.frame.promise().task = &task;
    task.innermost = task.routine.frame;
    task.nextOfOwner = std::exchange(owner.firstTask, &task);
    handle.task = task;
    Resume(task);
}

// The frame itself is only freed by Sweep: the routine may be running right now.
void RoutineRunner::Stop(Task& task) {
    if (!task.owner) return;
    task.runner->entries[task.place].isOver = true;
    ++task.runner->endedSinceSweep;
    Task** link = &std::exchange(task.owner, nullptr)->firstTask;
    while (*link != &task) link = &(*link)->nextOfOwner;
    *link = task.nextOfOwner;
}

void RoutineRunner::StopAllOf(Component& owner) {
    while (owner.firstTask) Stop(*owner.firstTask);
}

void RoutineRunner::Resume(Task& task) {
    const Component* owner = task.owner;
    task.innermost.resume();
    if (!task.routine.frame.done()) return;
    Stop(task);
    Guarded(owner, [&] { task.routine.await_resume(); });
}

void RoutineRunner::ResumeAfterUpdate() {
    World::Get().RunStarts();
    ResumeWaitingFor(Wait::Kind::Seconds);
}

void RoutineRunner::ResumeAfterStep() {
    ResumeWaitingFor(Wait::Kind::Step);
}

void RoutineRunner::ResumeAtEndOfFrame() {
    ResumeWaitingFor(Wait::Kind::EndOfFrame);
}

void RoutineRunner::Await(Task& task, Wait::Kind kind, double wakeTime) {
    Entry& entry = task.runner->entries[task.place];
    entry.kind = kind;
    entry.wakeTime = wakeTime;
    entry.waitingSinceFrame = Time::frameCount();
}

// Routines that start meanwhile lie beyond the count, and wait for the next time. A resumed one may start others, which
// moves the list, so each entry is looked up anew.
void RoutineRunner::ResumeWaitingFor(Wait::Kind kind) {
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        if (!entries[i].isOver && entries[i].IsDue(kind)) Resume(*entries[i].task);
    }
}

// The ended frames are freed only once the list is whole again, as freeing one may stop another routine.
void RoutineRunner::Sweep() {
    if (endedSinceSweep == 0) return;
    endedSinceSweep = 0;
    std::vector<std::unique_ptr<Task>> ended = std::move(spareEnded);
    size_t kept = 0;
    for (Entry& entry : entries) {
        if (entry.isOver) {
            ended.push_back(std::move(entry.task));
            continue;
        }
        if (kept != entry.task->place) {
            entry.task->place = kept;
            entries[kept] = std::move(entry);
        }
        ++kept;
    }
    entries.resize(kept);
    ended.clear();
    spareEnded = std::move(ended);
}

}  // namespace vantoria
