/*
 * Tests the game-wide services that run beneath the screens: back key routing, the single global
 * manager, fitting to the display, delayed calls, animations and shared waits. Tests that need
 * those services use a TestGame, while the display test gets by with a bare TestEngine. The timing
 * tests step the clock to just before and just after a deadline, so a change of frame length or of
 * step sizes can upset them.
 */
#include <gtest/gtest.h>

#include "data/user.h"
#include "engine/assets/templates.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "foundation/game_manager.h"
#include "foundation/utility.h"
#include "support/test_game.h"

namespace vantoria {
namespace {

constexpr const char* kClosesOnBack =
    R"({"BackKeySystem": {"onBack": {"target": ".", "call": "Object.SetActive", "arg": false}}})";

// Press and release are both reported before a frame runs, so the key must be noticed even though
// it is already up again. The two frames then let the receiver react.
void PressBack(TestEngine& engine) {
    Input::Get().ReportKey("Escape", true);
    Input::Get().ReportKey("Escape", false);
    engine.RunFrames(2);
}

TEST(BackKey, GoesToWhatWasOpenedLastUnlessItIsLocked) {
    TestGame game;
    const Object& screen = game.Spawn(kClosesOnBack);
    const Object& popup = game.Spawn(kClosesOnBack);
    BackKeySystem::SetLock(true);
    PressBack(game);
    EXPECT_TRUE(popup.isActive());

    BackKeySystem::SetLock(false);
    PressBack(game);
    EXPECT_TRUE(screen.isActive() && !popup.isActive());
    PressBack(game);
    EXPECT_FALSE(screen.isActive());
}

TEST(GameManager, ASecondOneGoesAwayAndReceiversMayOutliveTheFirst) {
    TestGame game;
    const Ref<User> user = User::ins;
    // Instantiating the global template again makes a second manager. After one frame the Ref to
    // it is empty, while User::ins still points to the user from before, so the duplicate must not
    // replace shared state on its way out.
    const Ref<Object> second = Templates::Get().Load(kGlobalTemplate).Instantiate();
    game.RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(user && user == User::ins);

    Object& screen = game.Spawn(kClosesOnBack);
    GameManager::Instance->GameQuit();
    game.RunFrames(1);
    EXPECT_TRUE(Device::Get().wantsToQuit());
    // Switching the receiver off and on again after the quit makes it leave and rejoin the back
    // key handling. That has to work without the manager, and the key press that follows no longer
    // closes the screen.
    screen.SetActive(false);
    screen.SetActive(true);
    PressBack(game);
    EXPECT_TRUE(screen.isActive());
}

TEST(ScreenFit, PanelsFollowTheNotchAndCamerasKeepTheirShape) {
    TestEngine engine;
    Object& canvas = engine.Spawn(R"({"Canvas": {}, "children": [{"SafeArea": {"useRight": false}}]})");
    // The area runs from 128 to 1152 on a screen 1280 wide. With useRight off just the left edge
    // moves in, so the panel spans 128 to 1280.
    Screen::Get().notchedArea = Rect{128, 0, 1024, 720};
    engine.RunFrames(2);
    const Rect panel = RectTransform::Of(canvas.child(0)).screenRect();
    EXPECT_NEAR(panel.x, 128, 0.1);
    EXPECT_NEAR(panel.max().x, 1280, 0.1);

    const Rect viewport = engine.Spawn(R"({"Camera": {}, "CameraResolution": {}})").Get<Camera>()->viewport;
    // A width of 0.9 leaves a tenth of the screen, split into bars of 0.05 on either side, which
    // is why x is 0.05.
    EXPECT_NEAR(viewport.width, 0.9, 1e-4);
    EXPECT_NEAR(viewport.x, 0.05, 1e-4);
}

TEST(Utility, DelayedCallsRunThroughAPauseButNotForADeadOwner) {
    TestGame game;
    Time::SetTimeScale(0);
    game.RunFrames(1);
    std::string calls;
    Utility::ins->DelayCall(0, [&] { calls += "a"; });
    // Whole numbers count frames and floats count seconds: b runs on the second frame, although c
    // was given the smaller number, 1.5.
    Utility::ins->DelayCall(2, [&] { calls += "b"; });
    Utility::ins->DelayCall(1.5F, [&] { calls += "c"; });
    // The Tracked owner is a temporary that dies at the end of this statement, before a frame has
    // run, so its call must be dropped.
    Utility::ins->DelayCall(Tracked(), 1, [&] { calls += "dead"; });
    game.RunFrames(1);
    EXPECT_EQ(calls, "a");
    game.RunFrames(1);
    EXPECT_EQ(calls, "ab");
    // Together with the two frames before it this stays short of 1.5 seconds; the next 0.15
    // carries the clock past it. Time scale is 0 throughout, so the delays follow unscaled time.
    game.RunSeconds(1.4F);
    EXPECT_EQ(calls, "ab");
    game.RunSeconds(0.15F);
    EXPECT_EQ(calls, "abc");
}

TEST(Utility, AnimationsFinishUnlessTheirObjectIsSwitchedOff) {
    TestGame game;
    game.RunFrames(1);
    Object& kept = Object::Create("kept");
    Object& hidden = Object::Create("hidden");
    float progress = 0;
    std::string completed;
    Utility::ins->Ani_punch(kept, 5, 0.1F);
    Utility::ins->Ani_value(
        kept, 0.3F, [&](float t) { progress = t; }, [&] { completed += "kept"; });
    Utility::ins->Ani_value(
        hidden, 0.3F, [](float) {}, [&] { completed += "hidden"; });
    game.RunFrames(3);
    EXPECT_GT(kept.localScale().x, 1.05F);

    // Switching the object off in mid-animation drops its completion callback, while the other
    // animation reaches at least 1 and reports. The punched scale must end at exactly 1, with no
    // remainder of the swing.
    hidden.SetActive(false);
    game.RunSeconds(1);
    EXPECT_GE(progress, 1);
    EXPECT_EQ(completed, "kept");
    EXPECT_EQ(kept.localScale(), Vec3(1));
}

Routine CountAfterSharedWait(float seconds, int& done) {
    // The wait is held by reference, so routines of equal length await the very same object. It
    // can't store how far one of them has come without disturbing the others.
    const Seconds& wait = YieldInstructionCache::WaitForSeconds(seconds);
    co_await wait;
    ++done;
}

TEST(YieldInstructionCache, RoutinesShareOneWaitPerLengthAndEachWaitsItsWholeLength) {
    TestGame game;
    EXPECT_EQ(&YieldInstructionCache::WaitForSeconds(1), &YieldInstructionCache::WaitForSeconds(1));
    // The two caches return different types, so both addresses are cast to the common base before
    // they are compared.
    EXPECT_NE(static_cast<const Wait*>(&YieldInstructionCache::WaitForSeconds(1)),
              static_cast<const Wait*>(&YieldInstructionCache::WaitForSecondsRealtime(1)));

    int done = 0;
    // The second routine starts at 0.5 seconds. At 1.1 the first is done and the second has waited
    // 0.6; at 1.6 the second has waited 1.1 and is done too.
    Utility::ins->Run(CountAfterSharedWait(1, done));
    game.RunSeconds(0.5F);
    Utility::ins->Run(CountAfterSharedWait(1, done));
    game.RunSeconds(0.6F);
    EXPECT_EQ(done, 1);
    game.RunSeconds(0.5F);
    EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace vantoria
