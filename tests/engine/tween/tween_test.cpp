/*
 * Plays tweens and sequences in a test engine and looks at the values they reach part of the way
 * through and at the end. Times are chosen so that the expected value can be worked out by hand.
 * The later tests cover what is hardest on the tween code: callbacks that kill or replace the
 * tween they belong to, and owners that go before their tweens are done.
 */
#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    // Relies on InOutBack being the last of the eases: one added after it would go untested.
    for (int index = 0; index <= static_cast<int>(Ease::InOutBack); ++index) {
        const auto at = [index](int step) {
            return Evaluate(static_cast<Ease>(index), static_cast<float>(step) / 2000);
        };
        EXPECT_EQ(at(0), 0);
        EXPECT_EQ(at(2000), 1);
        // No step of 1/2000 may change the value by more than 0.04, which a break in a piecewise
        // curve would.
        for (int step = 0; step < 2000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.04) << index << " at " << step;
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5F), 0.125F);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5F), 0.75F);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7F), 1);
}

TEST(Tweens, LoopsOfASequenceRestartRunBackOrCarryOn) {
    const struct {
        LoopType type;
        // A quarter into the second round the move has covered 2.5. That gives 2.5 after a
        // restart, 10 - 2.5 = 7.5 on the way back, and 10 + 2.5 = 12.5 when carrying on.
        float inSecondRound, atEnd;
    } cases[] = {{LoopType::Restart, 2.5, 10}, {LoopType::Yoyo, 7.5, 0}, {LoopType::Incremental, 12.5, 20}};
    for (const auto& c : cases) {
        TestEngine engine;
        Object& object = Object::Create("mover");
        int completions = 0;
        Sequence(object).Append(TweenMoveAxis(object, 0, 10, 1).Eased(Ease::Linear)).Loops(2, c.type).OnComplete([&] {
            ++completions;
        });
        engine.RunSeconds(1.25F);
        EXPECT_NEAR(object.position().x, c.inSecondRound, 0.01);
        EXPECT_EQ(completions, 0);
        engine.RunSeconds(2);
        EXPECT_EQ(object.position().x, c.atEnd);
        // Completion belongs to the whole sequence and comes once, not once for each loop.
        EXPECT_EQ(completions, 1);
    }
}

TEST(Tweens, EachPartOfASequenceStartsFromWhereTheOneBeforeLeftOff) {
    TestEngine engine;
    Object& object = Object::Create("mover");
    std::vector<float> atCallback;
    // One round takes 2 seconds: 0.5 to reach 10, 0.5 of delay, and 1 to go 4 farther. At 1.5
    // seconds the last part is half done, at 12.
    Sequence(object)
        .Append(TweenMove(object, {10, 0, 0}, 0.5F))
        .Append(DelayedCall(object, 0, [&] { atCallback.push_back(object.position().x); }))
        .Append(TweenMove(object, {4, 0, 0}, 1).Relative().Eased(Ease::Linear).Delay(0.5F))
        .Loops(kForever);
    engine.RunSeconds(1.5F);
    EXPECT_NEAR(object.position().x, 12, 0.01);
    engine.RunSeconds(0.75F);
    // At 2.25 seconds the second round is halfway through its first move, from 0 again. The
    // default ease has covered three quarters of the way by then.
    EXPECT_NEAR(object.position().x, 7.5, 0.01);
    engine.RunSeconds(1);
    EXPECT_EQ(atCallback, (std::vector<float>{10, 10}));
}

TEST(Tweens, OnlyUnscaledOnesRunWhileTheGameIsPaused) {
    TestEngine engine;
    Object& owner = Object::Create("owner");
    std::string called;
    DelayedCall(owner, 0.2F, [&] { called += "scaled "; });
    DelayedCall(owner, 0.5F, [&] { called += "unscaled "; }).Unscaled();
    Time::SetTimeScale(0);
    engine.RunSeconds(1);
    Time::SetTimeScale(1);
    // Twelve frames are the 0.2 seconds that the scaled call still has to wait in full, as the
    // pause took nothing off it.
    engine.RunFrames(12);
    EXPECT_EQ(called, "unscaled scaled ");
}

TEST(Tweens, NeverCompleteOnceKilledOrOnceTheirOwnerIsGone) {
    TestEngine engine;
    Object& doomed = Object::Create("doomed");
    Object& label = Object::Create("label");
    const auto fail = [] { ADD_FAILURE(); };
    const Tween move = TweenMove(doomed, kUp, 1).OnComplete(fail);
    Sequence own(label);
    // The kill comes from inside the sequence, with a call right behind it that has no delay and
    // would otherwise follow at once.
    own.Append(DelayedCall(label, 0.1F, [&] { own.Kill(); })).Append(DelayedCall(label, 0, fail)).OnComplete(fail);
    TweenPunchScale(label, Vec3{1}, 1).OnComplete(fail);
    engine.RunFrames(9);

    // After 0.15 seconds the punch is still under way, so there is a changed scale for the rewind
    // to put back.
    EXPECT_NE(label.localScale(), Vec3{1});
    KillTweens(label, Rewind::Yes);
    doomed.Destroy();
    engine.RunSeconds(2);
    EXPECT_EQ(label.localScale(), Vec3{1});
    EXPECT_FALSE(move.isPlaying());
}

TEST(Tweens, ACallbackMayReplaceItselfWhileItRuns) {
    TestEngine engine;
    std::vector<std::string> heard;
    Tween tween = TweenValue(Object::Create("owner"), 0, 1, 0.1F, [](float) {});
    // The callback replaces itself and only then reads its captured word, so the running callable
    // must stay alive until it returns. The word is 64 characters long to be kept on the heap
    // rather than inside the string object.
    tween.OnUpdate([&, word = std::string(64, 'a')] {
        tween.OnUpdate([&] { heard.emplace_back("next"); });
        heard.push_back(word);
    });
    tween.OnComplete([&, word = std::string(64, 'b')] {
        tween.OnComplete([] {});
        heard.push_back(word);
    });
    engine.RunSeconds(1);
    ASSERT_GE(heard.size(), 3U);
    EXPECT_EQ(heard.front(), std::string(64, 'a'));
    // The replacement takes over from the next update, not within the current one.
    EXPECT_EQ(heard[1], "next");
    EXPECT_EQ(heard.back(), std::string(64, 'b'));
}

TEST(Tweens, TypingCutsNeitherACharacterNorATag) {
    TestEngine engine;
    std::vector<std::string> shown;
    // The first character takes three bytes in UTF-8, and a cut between them would leave broken
    // text. An opening tag appears together with the character after it, and the closing one with
    // the last. The callback is heard four times in 60 frames, so only when the text changes.
    TweenTyping(Object::Create("box"), "가<color=#ff0000>나!</color>", 1, [&](auto text) { shown.emplace_back(text); });
    engine.RunSeconds(1);
    EXPECT_EQ(shown, (std::vector<std::string>{"", "가", "가<color=#ff0000>나", "가<color=#ff0000>나!</color>"}));
}

}  // namespace
}  // namespace vantoria
