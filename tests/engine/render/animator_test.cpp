/*
 * Plays timelines declared in JSON and checks the poses, camera values and events they produce at
 * chosen moments. One test enters a state through a parameter and runs it past its end; the other
 * starts a looping state by name on a copy of the object. Both spawn the same timeline, so a
 * change to its times or keys shifts the numbers expected in both.
 */
#include "engine/render/animator.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

// A track without a target acts on the animator's own object, as the one for the camera does; the
// others name a child. The prop starts out tipped by 90 degrees, so that a turn about its own axis
// differs from one about its parent's.
constexpr const char* kTimeline = R"({
  "Camera": {},
  "Animator": {
    "transitions": [{"to": "shot", "parameter": "index", "equals": 2}],
    "states": {
      "shot": {"length": 2,
        "tracks": [{"target": "prop", "property": "position", "keys": [[0, [0, 0, 0]], [2, [0, 0, 100]]]},
                   {"property": "Camera.fieldOfView", "keys": [[0, 60], [1, 20]]}],
        "events": [{"time": 2, "call": {"target": "lamp", "call": "Object.SetActive", "arg": true}}]},
      "spin": {"length": 1, "loop": true,
        "tracks": [{"target": "prop", "property": "turn", "keys": [[0, [0, 0, 0]], [1, [0, 360, 0]]]}],
        "events": [{"time": 0, "call": {"target": "lamp", "call": "Object.SetActive", "arg": true}}]}}},
  "children": [{"name": "prop", "rotation": [90, 0, 0]}, {"name": "lamp", "active": false}]})";

TEST(Animator, AParameterStartsATimelineWhoseLastEventComesOnce) {
    TestEngine engine;
    Object& root = engine.Spawn(kTimeline);
    Object& lamp = *root.Find("lamp");
    engine.RunSeconds(1);
    EXPECT_EQ(root.Get<Animator>()->stateName(), "");

    root.Get<Animator>()->SetInteger("index", 2);
    engine.RunSeconds(0.5F);
    // A quarter of the way through the 2 seconds: 100 * 0.5 / 2 = 25. The field of view has a
    // track of 1 second and is halfway from 60 to 20.
    EXPECT_NEAR(root.Find("prop")->localPosition().z, 25, 0.1F);
    EXPECT_NEAR(root.Get<Camera>()->fieldOfView, 40, 0.1F);
    EXPECT_FALSE(lamp.activeSelf());

    // Now 2.1 seconds in, past the end: the last key holds exactly, and an event placed right at
    // the end has still been raised.
    engine.RunSeconds(1.6F);
    EXPECT_EQ(root.Find("prop")->localPosition().z, 100);
    EXPECT_TRUE(lamp.activeSelf());
    lamp.SetActive(false);
    // Longer than the whole shot. The index is still 2, so if the transition started the state
    // again, the lamp would come back on.
    engine.RunSeconds(3);
    EXPECT_FALSE(lamp.activeSelf());
}

TEST(Animator, ACopysLoopTurnsItsOwnPartAboutItsOwnAxisAndRaisesEventsEachLap) {
    TestEngine engine;
    Object& original = engine.Spawn(kTimeline);
    Object& copy = original.Instantiate();
    copy.Get<Animator>()->Play("spin");
    engine.RunSeconds(0.75F);
    copy.Find("lamp")->SetActive(false);
    // Reaches 1.25 seconds, so the second lap has raised the event at time 0 again and stands at a
    // quarter turn, 90 degrees.
    engine.RunSeconds(0.5F);

    EXPECT_TRUE(copy.Find("lamp")->activeSelf());
    EXPECT_LT(Angle(copy.Find("prop")->localRotation(), Euler(90, 0, 0) * Euler(0, 90, 0)), 0.5F);
    EXPECT_LT(Angle(original.Find("prop")->localRotation(), Euler(90, 0, 0)), 0.5F);

    // An unknown state is reported as one error and leaves the current one playing.
    copy.Get<Animator>()->Play("unheard of");
    EXPECT_EQ(engine.TakeErrors(), 1);
    EXPECT_EQ(copy.Get<Animator>()->stateName(), "spin");
}

}  // namespace
}  // namespace vantoria
