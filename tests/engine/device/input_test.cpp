/*
 * Reports touches and keys between frames and checks what each BeginFrame then shows. A press and
 * its release reported together are spread over two successive frames.
 */
#include "engine/device/input.h"

#include <gtest/gtest.h>

namespace vantoria {

TEST(Input, ATapOrAKeyPressShorterThanAFrameIsStillSeen) {
    Input input;
    input.ReportTouch(1, TouchPhase::Began, {5, 5});
    input.ReportTouch(1, TouchPhase::Ended, {6, 5});
    input.ReportKey("Space", true);
    input.ReportKey("Space", false);

    input.BeginFrame();
    EXPECT_TRUE(input.isPointerDown() && input.IsKeyDown("Space"));
    input.BeginFrame();
    EXPECT_TRUE(input.isPointerUp() && !input.IsKeyHeld("Space"));
    input.BeginFrame();
    // An ended touch is listed for one frame and then gone.
    EXPECT_TRUE(input.touches().empty());
}

TEST(Input, LosingTheFocusLetsGoOfEverything) {
    Input input;
    input.ReportTouch(1, TouchPhase::Began, {});
    input.ReportKey("W", true);
    input.BeginFrame();
    input.ReleaseAll();
    input.BeginFrame();
    // The touch stays listed as canceled, so the game can tell it from a tap.
    EXPECT_EQ(input.touches().front().phase, TouchPhase::Canceled);
    EXPECT_FALSE(input.IsKeyHeld("W"));
}

}  // namespace vantoria
