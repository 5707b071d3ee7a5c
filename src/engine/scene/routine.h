#pragma once

// Sequences that last. A routine is a member function that returns Routine and is started with Component::Run.
//
// g++ 12 silently miscompiles capturing lambdas, aggregate temporaries and `?:` inside a co_await expression: name the
// value first. Take parameters by value, and never make a lambda a coroutine.
#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/ref.h"

namespace vantoria {

struct Task;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) noexcept;
    };

    struct promise_type {
        Task* task = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        // Frames are recycled, as a battle starts many routines a second.
        static void* operator new(size_t size);
        static void operator delete(void* frame, size_t size);
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    // `co_await Other()` runs another routine to its end as a part of this one.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RoutineRunner;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// What a routine can wait for.
class Wait {
public:
    enum class Kind { Seconds, RealSeconds, Step, EndOfFrame };

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

protected:
    explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}

private:
    Kind kind;
    float seconds;
};

// Scaled time, so it stands still in a pause. Every wait for a time lasts at least until the next frame.
struct Seconds : Wait {
    explicit Seconds(double seconds) : Wait(Kind::Seconds, static_cast<float>(seconds)) {}
};

struct RealSeconds : Wait {
    explicit RealSeconds(double seconds) : Wait(Kind::RealSeconds, static_cast<float>(seconds)) {}
};

// Frames go on in a pause.
struct NextFrame : Wait {
    NextFrame() : Wait(Kind::RealSeconds) {}
};

// The end of the next physics step.
struct NextStep : Wait {
    NextStep() : Wait(Kind::Step) {}
};

struct EndOfFrame : Wait {
    EndOfFrame() : Wait(Kind::EndOfFrame) {}
};

// Names a started routine. It may be kept for as long as one likes.
class RoutineHandle {
public:
    bool isRunning() const;
    // A routine that stops itself runs on to its next co_await.
    void Stop();

private:
    friend class RoutineRunner;
    Ref<Task> task;
};

}  // namespace vantoria
