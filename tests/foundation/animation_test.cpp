/*
 * Plays tweens, curves, a sliding menu and sounds in a test engine and checks their state after
 * set stretches of time. The objects come from JSON nodes, and time passes only through the
 * engine's run calls, so the expected values can be worked out exactly. Several tests slow or stop
 * the time scale, or pause the audio sources, to tell what follows the game's time from what runs
 * on regardless.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/animation/element_animations.h"
#include "foundation/animation/tween_system.h"
#include "foundation/sound/audio_manager.h"
#include "support/test_engine.h"

namespace vantoria {

// Records what a counter step reports. Describe registers the methods under names, by which the
// tween's JSON node refers to them, such as "ScoreCounter.Init".
struct ScoreCounter : Component {
    std::vector<float> values;
    int completions = 0;

    static void Describe(Type<ScoreCounter>& type) {
        type.Action("Init", &ScoreCounter::Init);
        type.Action("Show", &ScoreCounter::Show);
        type.Action("End", &ScoreCounter::End);
    }
    // The listener sets the number to count to by writing it into the step before the counting
    // starts.
    void Init(CounterStep step) { step->counterTo = 250; }
    void Show(float value) { values.push_back(value); }
    void End() { ++completions; }
};

TEST(TweenSystem, FadesAndScalesTogetherWaitsMovesAndStartsAgainOnlyWhenEnabledAgain) {
    TestEngine engine;
    Object& panel = engine.Spawn(R"({"CanvasGroup": {}, "TweenSystem": {"steps": [
        {"animationType": "Fade", "fadeTo": 1, "ease": "Linear"},
        {"animationType": "Scale", "addType": "Join", "scaleFrom": 3, "scaleTo": 1, "ease": "Linear"},
        {"duration": 0.5, "addType": "Join"},
        {"animationType": "LocalMove", "isLocalAnchor": true, "localMoveFrom": [10, 0, 0], "localMoveTo": [100, 0, 0],
         "isRelative": true, "ease": "Linear"}]}})");
    const auto expectLook = [&](float alpha, float scale, float x) {
        EXPECT_NEAR(panel.Get<CanvasGroup>()->alpha, alpha, 0.001);
        EXPECT_NEAR(panel.localScale().x, scale, 0.001);
        EXPECT_NEAR(panel.Get<RectTransform>()->anchoredPosition.x, x, 0.01);
    };
    // The starting values are in place as soon as the object is spawned, before a frame has run.
    expectLook(0, 3, 10);
    engine.RunSeconds(0.5F);
    // The animation is already running, so this call must not start it over: the values stay those
    // of half a second.
    panel.Get<TweenSystem>()->StartAnim();
    expectLook(0.5F, 2, 10);
    engine.RunSeconds(1.5F);
    // Fade and scale take the first second and the wait another 0.5, so after 2 seconds the move
    // is half done. Its target is relative, 10 + 100 = 110, and halfway from 10 to 110 is 60.
    expectLook(1, 1, 60);

    panel.SetActive(false);
    engine.RunSeconds(1);
    expectLook(1, 1, 60);
    panel.SetActive(true);
    // Enabling again puts back the starting values at once, while disabling had left the last ones
    // standing.
    expectLook(0, 3, 10);
}

TEST(TweenSystem, CountsToWhatItsListenerAsksForWhilePausedAndSkipsAFadeWithNothingToFade) {
    TestEngine engine;
    Registry::Get().Add<ScoreCounter>();
    Time::SetTimeScale(0);
    // The label has nothing that could fade, so the step of 9 seconds has to be skipped; otherwise
    // the counter would not finish within 1.5 seconds.
    Object& label = engine.Spawn(R"({"ScoreCounter": {}, "TweenSystem": {"useTimeScale": false,
        "completeCallback": "ScoreCounter.End", "steps": [{"animationType": "Fade", "duration": 9},
        {"animationType": "Counter", "OnInitCounter": "ScoreCounter.Init", "OnUpdateCounter": "ScoreCounter.Show"}]}})");
    engine.RunSeconds(1.5F);
    const ScoreCounter& counter = *label.Get<ScoreCounter>();
    // Also guards the call of back() below, which needs a value to be there.
    ASSERT_GT(counter.values.size(), 50U);
    EXPECT_TRUE(std::ranges::is_sorted(counter.values));
    EXPECT_EQ(counter.values.back(), 250);
    EXPECT_EQ(counter.completions, 1);
}

TEST(UiAni, KeepsRealSpeedInSlowMotionAndFreezesInAPause) {
    TestEngine engine;
    Object& badge = engine.Spawn(R"({"UiAni": {"aCurve_scale": [[0, 0], [1, 1]]}})");
    for (const float timeScale : {0.1F, 0.0F, 1.0F}) {
        Time::SetTimeScale(timeScale);
        engine.RunSeconds(0.6F);
    }
    // Slow motion counts in full and the pause not at all: 0.6 + 0 + 0.6 = 1.2 seconds, which the
    // curve turns into a scale of 1.2.
    EXPECT_NEAR(badge.localScale().x, 1.2, 0.001);
}

TEST(ToggleMenu, SlidesInAndShowsTheCloseImage) {
    TestEngine engine;
    Object& menu =
        engine.Spawn(R"({"Toggle": {}, "ToggleMenu": {"tglOpenClose": ".", "imgOpen": "open", "imgClose": "close"},
        "children": [{"name": "open", "Image": {}}, {"name": "close", "Image": {}}]})");
    ToggleMenu& toggle = *menu.Get<ToggleMenu>();
    engine.RunFrames(1);
    EXPECT_TRUE(toggle.imgOpen->enabled() && !toggle.imgClose->enabled());
    toggle.ToggleOpenClose(true);
    engine.RunSeconds(0.2F);
    EXPECT_EQ(menu.Get<RectTransform>()->anchoredPosition.x, -30);
    EXPECT_TRUE(!toggle.imgOpen->enabled() && toggle.imgClose->enabled());
}

TEST(AudioManager, CuesOverlapAndPlayOnThroughAPausedBattleWhileMusicStops) {
    TestEngine engine;
    AudioManager& sounds = *engine.Spawn(R"({"use": "Audio/AudioManager"})").Get<AudioManager>();
    sounds.SetBgm(sounds.sc_battleBgm, 1);
    sounds.GameClear();
    engine.Spawn(R"({"UiSound": {"type": "Show"}})");
    EXPECT_TRUE(sounds.as_bgm->isPlaying());

    Audio::Get().PauseSources(true);
    // Runs a second longer than the cue for showing lasts. What still plays after that is the cue
    // for the cleared game, so the later cue did not cut it off.
    engine.RunSeconds(sounds.ac_show.seconds() + 1);
    EXPECT_TRUE(sounds.as_sfx->isPlaying());
    EXPECT_FALSE(sounds.as_bgm->isPlaying());

    // With no clip the music source is switched off, so lifting the pause does not bring the music
    // back.
    sounds.SetBgm({}, 1);
    Audio::Get().PauseSources(false);
    EXPECT_FALSE(sounds.as_bgm->enabled() || sounds.as_bgm->isPlaying());
}

}  // namespace vantoria
