#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vantoria
