/*
 * Starts the first stage three times in a whole battle, to see that its tutorial stops the clock,
 * returns after a restart if left half read, and stays away once read to the end.
 */
#include <gtest/gtest.h>

#include "battle/story/tutorial.h"
#include "engine/scene/world.h"
#include "support/playthrough.h"

namespace vantoria {
namespace {

bool IsTutorialUp() {
    return World::Get().FindFirst<Tutorial>() != nullptr;
}

// Gives whether one came up in the time that the first stage's opening words take.
bool AwaitTutorial(Playthrough& play) {
    for (int second = 0; second < 60 && !IsTutorialUp(); ++second) play.Do("wait 1");
    return IsTutorialUp();
}

TEST(TutorialInBattle, ItHoldsTheFirstStageUntilReadAndOnlyThenNeverComesAgain) {
    Playthrough play("--stage 0");
    ASSERT_TRUE(AwaitTutorial(play));
    // One tap after the first second reads one step, which leaves the tutorial open.
    play.Do("wait 1.1; tap Tutorial.Next");
    EXPECT_EQ(Time::timeScale(), 0);

    play.Restart("--stage 0");
    ASSERT_TRUE(AwaitTutorial(play)) << "it was left half read";
    // The limit of ten keeps a tutorial that will not close from hanging the test.
    for (int taps = 0; taps < 10 && IsTutorialUp(); ++taps) play.Do("wait 1.1; tap Tutorial.Next");
    EXPECT_FALSE(IsTutorialUp());
    play.Do("until button btn_weapon0 10");
    EXPECT_EQ(Time::timeScale(), 1);

    play.Restart("--stage 0");
    EXPECT_FALSE(AwaitTutorial(play));
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace vantoria
