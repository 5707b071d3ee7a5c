/*
 * Runs the story's boxes and tutorials in a small TestGame and checks when they move on, when they
 * call back and what is remembered of them. The fixture spawns the dialogue, the caption and the
 * tutorial manager, and the tests drive them by direct calls and by letting game time pass.
 * Callbacks count into calls, so a lost or doubled one shows as a wrong number.
 */
#include <gtest/gtest.h>

#include "battle/story/tutorial.h"
#include "battle/story/ui_character_dialogue.h"
#include "battle/story/ui_dialogue.h"
#include "battle/story/ui_tutorial_controller.h"
#include "data/user.h"
#include "engine/scene/world.h"
#include "support/test_game.h"
#include "support/test_ui.h"

namespace vantoria {
namespace {

class StoryTest : public testing::Test {
protected:
    StoryTest() {
        game.Spawn(
            R"({"children": [{"use": "Story/CharacterDialogue"}, {"use": "Story/Caption"}, {"TutorialManager": {}}]})");
        Balance::ins->dialogueBalances = {{1, "operator", "Skip", "Mission"}, {2, "rival", "Skip", "HowToFly"}};
    }

    // Through both of its steps.
    void FinishTutorial() {
        for (int step = 0; step < 2; ++step) {
            // A step takes no tap in its first second, so a shorter wait would leave the tutorial
            // open.
            game.RunSeconds(1.1F);
            World::Get().FindFirst<Tutorial>()->Next();
        }
    }

    TestGame game;
    int calls = 0;
};

TEST_F(StoryTest, ADialoguePlaysItsLinesByItselfAndIgnoresATapWhileALineAppears) {
    UiCharacterDialogue& box = *UiCharacterDialogue::ins;
    box.Show({{1, 2}}, [&] { ++calls; });
    box.NextDialogue();
    game.RunSeconds(1);
    EXPECT_TRUE(Shows("MISSION"));
    game.RunSeconds(3.5F);
    EXPECT_TRUE(Shows("How\u00A0to\u00A0fly"));
    EXPECT_EQ(calls, 0);
    game.RunSeconds(4);
    // At 8.5 seconds, the dialogue's own ending and this skip must together give one call, not
    // two.
    box.OnClickSkip();
    EXPECT_EQ(calls, 1);

    box.Show({}, [&] { ++calls; });
    EXPECT_EQ(calls, 2) << "a step without lines ends at once, also after another dialogue";
}

TEST_F(StoryTest, ACaptionTypesItsFirstLineAndEndsAfterFourSeconds) {
    UiDialogue::ins->Show({"Hold the line", "never shown"}, [&] { ++calls; });
    game.RunSeconds(2.1F);
    EXPECT_TRUE(Shows("Hold the line"));
    game.RunSeconds(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Shows("Hold the line"));
}

TEST_F(StoryTest, ATutorialStopsTheClockHoldsEachStepASecondAndNeverComesBack) {
    TutorialManager::ins->Show("steer");
    game.RunFrames(2);
    // Taps in the first second must not count: the tutorial has two steps, so two of these five
    // would close it and start the clock again.
    for (int tap = 0; tap < 5; ++tap) World::Get().FindFirst<Tutorial>()->Next();
    EXPECT_EQ(Time::timeScale(), 0);
    FinishTutorial();
    EXPECT_EQ(Time::timeScale(), 1);

    game.Restart();
    game.Spawn(R"({"TutorialManager": {}})");
    // Steer was read to its end before the restart, so guns is the first one left to show, and
    // boost must not come up beside it.
    game.Spawn(R"({"TutorialController": {"tutorials": ["@Tutorial/steer", "@Tutorial/guns", "@Tutorial/boost"]}})");
    const auto shown = World::Get().FindAll<Tutorial>();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0]->object().name, "guns");
}

TEST_F(StoryTest, TheEndCallbackMaySetTheNextOneButIsNeverCalledOnADeadOwner) {
    std::optional<Tracked> stage(std::in_place);
    const auto setAnother = [&] { Tutorial::OnEndTutorial = {*stage, [&] { ++calls; }}; };
    // In the first pass the end of steer runs setAnother, which replaces the callback while it is
    // being called, and the end of guns brings calls to 1. In the second pass the stage is gone
    // before evade ends, so calls stays 1. The four ids differ because a finished tutorial does
    // not show again.
    for (const bool stageLives : {true, false}) {
        Tutorial::OnEndTutorial = {*stage, setAnother};
        TutorialManager::ins->Show(stageLives ? "steer" : "boost");
        FinishTutorial();
        if (!stageLives) stage.reset();
        TutorialManager::ins->Show(stageLives ? "guns" : "evade");
        FinishTutorial();
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(StoryTest, TheHelpPagesStopAtBothEnds) {
    auto& pages = *game.Spawn(R"({"use": "Story/HelpPages", "Canvas": {}})").Get<UiTutorialController>();
    pages.OnClickTutorialButton();
    pages.PrevButtonFunc();
    game.RunSeconds(0.3F);
    EXPECT_TRUE(Shows("1 / 4"));
    for (int turn = 0; turn < 9; ++turn) pages.NextButtonFunc();
    EXPECT_TRUE(Shows("4 / 4"));
}

}  // namespace
}  // namespace vantoria
