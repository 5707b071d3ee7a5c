/*
 * Checks that a window too large for the display shrinks in proportion, within a least size.
 */
#include <gtest/gtest.h>

#include "engine/device/window.h"

namespace vantoria {
namespace {

TEST(Window, ASizeLargerThanTheDisplayIsFittedToItWithItsShapeWhereThatLeavesAWindow) {
    const glm::ivec2 display{1280, 720};
    const struct {
        glm::ivec2 wanted, opened;
    } cases[] = {
        {{1280, 720}, {1280, 720}}, {{960, 720}, {960, 720}},  {{1920, 1080}, {1280, 720}}, {{8192, 8192}, {720, 720}},
        {{8000, 200}, {1280, 270}}, {{200, 8000}, {480, 720}}, {{100, 100}, {480, 270}},
    };
    // 8000 by 200 shrinks by 0.16 to 1280 by 32, and its height is then raised to 270.
    for (const auto& c : cases) {
        const glm::ivec2 opened = FitWindow(c.wanted, display);
        EXPECT_EQ(opened, c.opened) << c.wanted.x << "x" << c.wanted.y << " opened as " << opened.x << "x" << opened.y;
    }
    // A display below the least size wins over it.
    EXPECT_EQ(FitWindow({1280, 720}, {400, 200}), glm::ivec2(400, 200));
}

}  // namespace
}  // namespace vantoria
