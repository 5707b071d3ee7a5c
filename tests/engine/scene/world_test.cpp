/*
 * Drives whole frames of the engine and compares what components write into one shared string with
 * the order that the world promises. Witness records the life of an object from creation to
 * destruction, and Diary the parts within a single frame. Objects are mostly spawned from JSON, so
 * a component class has to be in the registry before a spawn names it. Destruction and scene
 * changes take effect only as frames run, which is why the tests act first, then run frames, then
 * look.
 */
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include "engine/assets/templates.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

// Outlives each test, so the fixture empties it before the next one begins.
std::string trace;

// Hands over the text and leaves the trace empty, so that the next check sees only what came
// after.
std::string TakeTrace() {
    return std::exchange(trace, {});
}

// Writes down its hooks as "<object>.<hook>".
class Witness : public Component {
public:
    // Run after the hook has been noted, so the trace shows the hook even when the callback
    // throws.
    std::function<void()> duringUpdate, duringDestroy;

private:
    void Note(const char* hook) { trace += fmt::format("{}{}.{}", trace.empty() ? "" : " ", object().name, hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        Note("update");
        if (duringUpdate) duringUpdate();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (duringDestroy) duringDestroy();
    }
};

class WorldTest : public testing::Test {
protected:
    WorldTest() {
        Registry::Get().Add<Witness>();
        trace.clear();
    }

    TestEngine game;
};

TEST_F(WorldTest, AllAreCreatedBeforeAnyStartsAndAPooledObjectStartsOnlyOnce) {
    Object& a = game.Spawn(R"({"name": "a", "Witness": {}, "children": [
        {"name": "b", "Witness": {}},
        {"name": "off", "Witness": {"enabled": false}},
        {"name": "hidden", "active": false, "Witness": {}}]})");
    // The disabled component is created but not enabled, while the one on the inactive object is
    // not even created.
    EXPECT_EQ(TakeTrace(), "a.create b.create off.create a.enable b.enable");
    game.RunFrames(1);
    EXPECT_EQ(TakeTrace(), "a.start b.start a.update b.update");

    a.SetActive(false);
    game.RunFrames(1);
    a.SetActive(true);
    game.RunFrames(1);
    // No start appears here, since both had theirs before they were switched off.
    EXPECT_EQ(TakeTrace(), "a.disable b.disable a.enable b.enable a.update b.update");
}

TEST_F(WorldTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesEveryHandle) {
    const Ref<Object> a = game.Spawn(R"({"name": "a", "children": [{"name": "b", "Witness": {}}]})");
    const Ref<Witness> witness = a->GetInChildren<Witness>();
    Event<> event;
    int heard = 0;
    event.Subscribe(*witness, [&] { ++heard; });

    // Until the frame ends the object still counts as alive: both handles hold and the listener
    // hears this raise.
    a->Destroy();
    event.Raise();
    EXPECT_TRUE(a && witness);
    game.RunFrames(1);
    // Three new objects may take the places of the two that went. The old handles must stay empty
    // and not come to mean the newcomers.
    game.Spawn(R"({"name": "reuses the slots", "children": [{}, {}]})");
    event.Raise();

    EXPECT_FALSE(a || witness);
    EXPECT_EQ(heard, 1);
    EXPECT_THROW(a->SetActive(true), Error);
    EXPECT_TRUE(trace.ends_with("b.disable b.destroy"));
}

TEST_F(WorldTest, TheOldSceneIsGoneBeforeTheNewOneIsCreatedButPersistentObjectsStay) {
    game.AddAsset("scenes/one.json", R"({"children": [{"name": "old", "Witness": {}}, {"name": "keeper"}]})");
    game.AddAsset("scenes/two.json", R"({"children": [{"name": "new", "Witness": {}}]})");
    World& world = World::Get();
    world.LoadScene("one");
    game.RunFrames(1);
    world.Find("keeper")->MakePersistent();
    // Asked for again at each update. The old scene lives through two updates, yet the new one is
    // created only once.
    world.Find("old")->Get<Witness>()->duringUpdate = [&] { world.LoadSceneAsync("two"); };
    trace.clear();

    game.RunFrames(3);
    EXPECT_EQ(trace, "old.update old.update old.disable old.destroy new.create new.enable new.start new.update");
    EXPECT_TRUE(world.Find("keeper"));
}

TEST_F(WorldTest, AFailingHookIsLoggedWithItsObjectsPathAndTheOthersGoOn) {
    game.Spawn(R"({"name": "a", "children": [{"name": "wing", "Witness": {}}]})")
        .GetInChildren<Witness>()
        ->duringUpdate = [] { throw Error("broken"); };
    game.Spawn(R"({"name": "b", "Witness": {}})");
    testing::internal::CaptureStderr();
    game.RunFrames(2);
    const std::string log = testing::internal::GetCapturedStderr();
    // One error for each of the two frames: a component that fails keeps getting its updates.
    EXPECT_EQ(game.TakeErrors(), 2);
    EXPECT_NE(log.find("Witness on a/wing: broken"), std::string::npos) << log;
    EXPECT_TRUE(trace.ends_with("wing.update b.update"));
}

// Goes 50 units a second, which is one unit in each step of a fiftieth of a second.
class Mover : public Component {
    void OnStep() override { object().SetPosition(object().position() + kForward * 50.0F * Time::deltaTime()); }
};

// Six frames hold only five steps, so positions taken straight from the steps would move by 1 in
// most frames and by 0 in some. The drawn pose has to spread them to 50/60, about 0.833, in each
// frame. It is measured on a child, which moves only through its parent.
TEST_F(WorldTest, WhatMovesInFiftyStepsASecondIsDrawnEvenlyInSixtyFrames) {
    Object& mover = game.Spawn(R"({"children": [{"name": "wing", "position": [1, 0, 0]}]})");
    mover.Add<Mover>();
    game.RunFrames(3);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = mover.child(0).drawnPose().position.z;
        game.RunFrames(1);
        EXPECT_NEAR(mover.child(0).drawnPose().position.z - before, 50.0F / 60, 1e-3) << frame;
    }
}

// Writes down each part of the frame that it takes part in.
class Diary : public Component {
public:
    // Makes the method callable by name, which the animator event in the JSON below relies on.
    static void Describe(Type<Diary>& type) { type.Action("Note", &Diary::Note); }
    void Note(const std::string& what) { trace += (trace.empty() ? "" : ", ") + what; }

private:
    // Each routine waits before it writes, so none leaves a note while it is being started. The
    // tween lasts 100 seconds to be still running in the frame that is checked, and only its
    // update callback matters.
    void OnStart() override {
        Run(AfterSteps());
        Run(AfterUpdates());
        Run(AtEnds());
        TweenValue(object(), 0, 1, 100, [](float) {}).OnUpdate([this] { Note("tween"); });
    }
    void OnStep() override { Note("step"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late update"); }

    Routine AfterSteps() {
        while (true) {
            co_await NextStep{};
            Note("step routine");
        }
    }
    Routine AfterUpdates() {
        while (true) {
            co_await NextFrame{};
            Note("routine");
        }
    }
    Routine AtEnds() {
        while (true) {
            co_await EndOfFrame{};
            Note("end of frame");
        }
    }
};

TEST_F(WorldTest, EachPartOfTheFrameComesInItsTurn) {
    Registry::Get().Add<Diary>();
    // The looping state is 0.01 long and a frame about 0.0167, so its event falls due in every
    // frame.
    game.Spawn(R"({"Diary": {}, "Animator": {"initial": "tick", "states": {"tick": {"length": 0.01, "loop": true,
        "events": [{"time": 0.01, "call": {"call": "Diary.Note", "arg": "animator"}}]}}}})");
    game.RunFrames(3);
    // With fewer steps than frames, some frames have no step and cannot show the full order. The
    // first that has one is compared, and the rest are left.
    for (int frame = 0; frame < 3; ++frame) {
        trace.clear();
        game.RunFrames(1);
        if (!trace.starts_with("step")) continue;
        EXPECT_EQ(trace, "step, step routine, update, routine, tween, animator, late update, end of frame");
        return;
    }
    ADD_FAILURE() << "no frame had a step";
}

TEST(Event, ARaiseGoesByTheListenersThatItBeganWith) {
    const Tracked first, second;
    Event<int> event;
    std::vector<int> heard;
    // Subscribed first so that it runs before the other and removes it in the middle of the raise.
    // The second still hears 1, but no longer 2.
    event.Subscribe(first, [&](int) { event.Unsubscribe(second); });
    event.Subscribe(second, [&](int value) { heard.push_back(value); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(heard, std::vector{1});
}

// The camera is already marked for destruction when the hook of the other object activates it
// again. It must be disabled once more before it goes, or the renderer would keep an entry for a
// camera that no longer exists.
TEST_F(WorldTest, WhatADestructionHookSwitchesOnAgainIsStillDisabledBeforeItGoes) {
    Object& camera = game.Spawn(R"({"name": "camera", "Camera": {}})");
    Object& cinematic = game.Spawn(R"({"name": "cinematic", "Witness": {}})");
    cinematic.Get<Witness>()->duringDestroy = [&] { camera.SetActive(true); };
    camera.Destroy();
    cinematic.Destroy();
    game.RunFrames(1);
    EXPECT_TRUE(Renderer::Get().cameras.empty());
}

// Unlike an ordinary error in a hook, which is logged while the game goes on, this one has to come
// out of the frame loop. The lone brace is JSON that never ends, so the load fails in parsing.
TEST_F(WorldTest, AHookThatMeetsABrokenAssetEndsTheGameAndNamesTheFile) {
    game.AddAsset("templates/broken.json", "{");
    game.Spawn(R"({"Witness": {}})").Get<Witness>()->duringUpdate = [] { Templates::Get().Load("broken"); };
    try {
        game.RunFrames(1);
        ADD_FAILURE() << "the game went on";
    } catch (const Error& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("templates/broken.json: ")) << error.what();
    }
}

}  // namespace
}  // namespace vantoria
