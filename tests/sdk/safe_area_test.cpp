/*
 * Checks that the canvas's reference resolution takes on the screen's aspect ratio one frame after
 * a resize. 2400 by 1080 gives 3200 by 1440, both 20:9, and 1024 by 768 gives 2560 by 1920, both
 * 4:3.
 */
#include <gtest/gtest.h>

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

TEST(UISafearea, TheReferenceResolutionFollowsTheScreensShape) {
    TestEngine engine;
    const Canvas& canvas = *engine.Spawn(R"({"Canvas": {}, "UISafearea": {}})").Get<Canvas>();
    const struct {
        glm::ivec2 screen;
        Vec2 reference;
    } cases[] = {{{2400, 1080}, {3200, 1440}}, {{1024, 768}, {2560, 1920}}};
    for (const auto& c : cases) {
        Screen::Get().Resize(c.screen);
        engine.RunFrames(1);
        EXPECT_LT(glm::distance(canvas.referenceResolution, c.reference), 0.01F);
    }
}

}  // namespace
}  // namespace vantoria
