#include <gtest/gtest.h>

#include <fmt/core.h>

#include "app/intro_curtain.h"
#include "engine/render/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "support/playthrough.h"

namespace vantoria {
namespace {

// The intro's first frames bring its scene to the GPU behind the splash's dark, a share a frame, and lift it after.
TEST(IntroCurtain, StaysDownWhileTheSceneComesAndThenLifts) {
    Playthrough play("");
    play.Do("draw on; until scene 1_intro 3");
    const Animator& animator = *World::Get().FindFirst<IntroCurtain>()->animator;
    EXPECT_TRUE(Renderer::Get().isSceneHidden);
    EXPECT_EQ(animator.stateName(), "");

    int hiddenFrames = 0;
    while (Renderer::Get().isSceneHidden && hiddenFrames < 120) {
        play.Do("wait 0.01");
        ++hiddenFrames;
    }
    EXPECT_GE(hiddenFrames, 2) << "the scene came in more than one frame";
    EXPECT_LT(hiddenFrames, 120);
    EXPECT_EQ(animator.stateName(), "open");
    EXPECT_FALSE(Renderer::Get().hasNewWorkLeft());
    play.Do("until scene 2_lobby 3");
}

// Once frames are no longer drawn, nothing more reaches the GPU: a screen that waited for it must not stay up for ever.
TEST(IntroCurtain, ItAndTheLobbysLoadingScreenLiftWhenFramesStopBeingDrawn) {
    for (const char* scene : {"1_intro", "2_lobby"}) {
        SCOPED_TRACE(scene);
        Playthrough play("");
        play.Do(fmt::format("draw on; until scene {} 5", scene));
        ASSERT_TRUE(Renderer::Get().isSceneHidden);
        ASSERT_TRUE(Renderer::Get().hasNewWorkLeft()) << "the scene's first frame left work for later";
        play.Do("draw off; wait 0.1");
        EXPECT_FALSE(Renderer::Get().isSceneHidden);
        play.Do("until scene 2_lobby 5; until button btn_options 5");
    }
}

}  // namespace
}  // namespace vantoria
