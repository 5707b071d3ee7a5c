/*
 * Runs coroutines on a component and counts their steps to pin down how long they wait, what ends
 * them and in what order they wake. A routine takes its first step inside the call that starts it,
 * and after that it moves on only while a test runs frames or seconds. Counts therefore include
 * that first step, which no frame has to pay for.
 */
#include <gtest/gtest.h>

#include "engine/scene/type.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

class Worker : public Component {
public:
    int ticks = 0;
    RoutineHandle handle;

    // The callback comes before the count, so a routine that is stopped from within its own
    // callback still adds one tick, as long as it runs on to the wait.
    Routine Tick(float interval, std::function<void()> eachTick = {}) {
        while (true) {
            if (eachTick) eachTick();
            ++ticks;
            co_await Seconds{interval};
        }
    }
    Routine TickInRealTime() {
        while (true) {
            co_await RealSeconds{1};
            ++ticks;
        }
    }
    Routine Fail() {
        co_await NextFrame{};
        throw Error("broken");
    }
    // The count stands after the inner routine and is reached only if that one ends without an
    // error.
    Routine CallOneThatFails() {
        co_await Fail();
        ++ticks;
    }
};

class RoutineTest : public testing::Test {
protected:
    TestEngine game;
    Worker& worker = Object::Create("worker").Add<Worker>();
};

TEST_F(RoutineTest, ScaledWaitsStandStillInAPauseAndRealOnesDoNot) {
    worker.Run(worker.Tick(1));
    EXPECT_EQ(worker.ticks, 1) << "the first step runs inside the call";
    game.RunFrames(60);
    EXPECT_EQ(worker.ticks, 2);

    Time::SetTimeScale(0);
    worker.Run(worker.TickInRealTime());
    // Three real seconds add three ticks to the two there were. The scaled routine is still
    // waiting and adds none.
    game.RunSeconds(3);
    EXPECT_EQ(worker.ticks, 5);
}

TEST_F(RoutineTest, EndsWithItsObjectsActivityButNotWithItsComponents) {
    // A wait of zero seconds lasts until the next frame: one tick in the call and one in each of
    // two frames make 3.
    const RoutineHandle handle = worker.Run(worker.Tick(0));
    worker.SetEnabled(false);
    game.RunFrames(2);
    EXPECT_EQ(worker.ticks, 3);

    worker.object().SetActive(false);
    worker.object().SetActive(true);
    game.RunFrames(2);
    EXPECT_EQ(worker.ticks, 3);
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(RoutineTest, MayStopRestartOrDeactivateItselfAndThenRunsOnToItsNextWait) {
    const struct {
        const char* what;
        std::function<void()> act;
        int ticks;
    } cases[] = {{"stop", [&] { worker.handle.Stop(); }, 1},
                 {"restart", [&] { worker.Restart(worker.handle, worker.Tick(100)); }, 2},
                 {"deactivate", [&] { worker.object().SetActive(false); }, 1}};
    for (const auto& c : cases) {
        worker.ticks = 0;
        // The callback already uses the handle during this call, so the handle must stand for the
        // new routine before its first step.
        worker.Restart(worker.handle, worker.Tick(0, c.act));
        game.RunFrames(5);
        EXPECT_EQ(worker.ticks, c.ticks) << c.what;
    }
}

TEST_F(RoutineTest, MayDestroyItsOwner) {
    const Ref<Worker> owner = worker;
    const RoutineHandle handle = worker.Run(worker.Tick(0, [&] { owner->object().Destroy(); }));
    game.RunFrames(3);
    EXPECT_FALSE(owner);
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(RoutineTest, AFailureInsideEndsTheCallerTooAndIsLoggedOnce) {
    worker.Run(worker.CallOneThatFails());
    game.RunFrames(3);
    EXPECT_EQ(worker.ticks, 0);
    EXPECT_EQ(game.TakeErrors(), 1);
}

TEST_F(RoutineTest, OnesThatOutliveOthersKeepTheirOwnWaitsAndTheirOrder) {
    std::vector<int> woken;
    const auto note = [&woken](int which) { return [&woken, which] { woken.push_back(which); }; };
    RoutineHandle handles[4];
    const float intervals[] = {0, 0.5F, 0, 2};
    for (int i = 0; i < 4; ++i) handles[i] = worker.Run(worker.Tick(intervals[i], note(i)));
    handles[0].Stop();
    handles[2].Stop();
    game.RunFrames(1);  // Frees the two, and so moves the others up.
    woken.clear();

    // Each still waits as long as it asked: the one of half a second wakes four times before the other wakes once.
    game.RunSeconds(2.1F);
    EXPECT_EQ(std::ranges::count(woken, 1), 4);
    EXPECT_EQ(std::ranges::count(woken, 3), 1);
    // Both are due on the same frame at the end, and wake in the order in which they were started.
    EXPECT_EQ(std::vector(woken.end() - 2, woken.end()), (std::vector{1, 3}));
}

}  // namespace
}  // namespace vantoria
