#include <gtest/gtest.h>

#include "engine/scene/type.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

class Worker : public Component {
public:
    int ticks = 0;
    RoutineHandle handle;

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
    game.RunSeconds(3);
    EXPECT_EQ(worker.ticks, 5);
}

TEST_F(RoutineTest, EndsWithItsObjectsActivityButNotWithItsComponents) {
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

}  // namespace
}  // namespace vantoria
