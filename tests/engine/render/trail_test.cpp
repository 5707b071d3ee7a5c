#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

TEST(Trail, LastsItsTimeBehindAMovingObjectStandsStillInAPauseAndStartsAgainAfterAJump) {
    TestEngine engine;
    auto& trail = *engine.Spawn(R"({"TrailRenderer": {"time": 0.5}})").Get<TrailRenderer>();
    const auto fly = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            trail.object().SetPosition(trail.object().position() + kForward);
            engine.RunFrames(1);
        }
    };
    fly(120);
    // Points lie at least 1/24 of its time apart, which at 60 frames a second is every other frame, and the newest
    // rides on the object.
    const int points = trail.pointCount();
    EXPECT_NEAR(points, 17, 1);
    fly(90);
    EXPECT_EQ(trail.pointCount(), points) << "a long flight grows no longer trail";

    Time::SetTimeScale(0);
    fly(60);
    EXPECT_EQ(trail.pointCount(), points) << "a pause keeps the trail";
    Time::SetTimeScale(1);

    trail.object().SetPosition(trail.object().position() + kForward * 1000.0F);
    engine.RunFrames(1);
    EXPECT_EQ(trail.pointCount(), 1);
}

}  // namespace
}  // namespace vantoria
