/*
 * Plays sounds through the loopback output and judges them by the samples that come out of the
 * mix. Listen advances the engine and renders in step, so a test changes a position, volume or
 * pause and then compares two measurements. Playback length is also checked with the silent
 * output, where the source's own state is what can be observed.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include "engine/audio/waveform.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

// Left and right hold the root of the summed squares, not a mean, so they grow with the measured
// time. They can be compared because Listen measures the same number of frames on each call.
struct Heard {
    float left = 0, right = 0, peak = 0;
};

// Plays for a moment, to let changes settle, and then measures the mix.
Heard Listen(TestEngine& engine) {
    constexpr int kSettling = 3, kMeasured = 9;
    // Holds one sixtieth of a second of interleaved stereo, with left samples at even indices and
    // right at odd ones.
    std::vector<float> frame(2 * AudioDevice::kLoopbackRate / 60);
    Heard heard;
    for (int i = 0; i < kSettling + kMeasured; ++i) {
        engine.RunFrames(1);
        Audio::Get().device()->Render(frame);
        // The first three frames are rendered but not measured. They still have to be rendered, so
        // that the device moves past the transition.
        for (size_t at = 0; i >= kSettling && at < frame.size(); at += 2) {
            heard.left += frame[at] * frame[at];
            heard.right += frame[at + 1] * frame[at + 1];
            heard.peak = std::max({heard.peak, std::abs(frame[at]), std::abs(frame[at + 1])});
        }
    }
    return {std::sqrt(heard.left), std::sqrt(heard.right), heard.peak};
}

constexpr float kSilence = 1e-3F;

TEST(Audio, ASoundInTheWorldComesFromItsSideAndFadesWithDistance) {
    TestEngine engine;
    Audio::Get().SetOutput(AudioOutput::Loopback);
    Object& ears = engine.Spawn(R"({"AudioListener": {}})");
    Object& jet = engine.Spawn(
        R"({"position": [60, 0, 0], "AudioSource": {"clip": "engine/jet", "loop": true, "spatial": true}})");
    const Heard near = Listen(engine);
    EXPECT_GT(near.right, 2 * near.left);

    // Turning the listener around puts the jet on its left, so the ear facing the jet is compared
    // in both measurements. At 300 against 60 the distance is five times greater, and plain
    // inverse distance would give 0.2, inside the accepted 0.12 to 0.24.
    ears.SetRotation(Euler(0, 180, 0));
    jet.SetPosition({300, 0, 0});
    const Heard far = Listen(engine);
    EXPECT_GT(far.left, 2 * far.right);
    EXPECT_NEAR(far.left / near.right, 0.18, 0.06);

    jet.SetPosition({1600, 0, 0});
    EXPECT_LT(Listen(engine).peak, kSilence);
}

// Each switch is tried on music and on an effect. Pausing sources silences the music but not the
// effect, because the effect is spawned with "pausable" set to false.
TEST(Audio, EachVolumeAndEachPauseSilencesWhatItShould) {
    const struct {
        const char* what;
        void (*set)(Audio&, bool off);
        bool silencesMusic, silencesEffects;
    } cases[] = {
        {"bgmVol", [](Audio& audio, bool off) { audio.SetMixerVolume("bgmVol", off ? -80 : 0); }, true, false},
        {"sfxVol", [](Audio& audio, bool off) { audio.SetMixerVolume("sfxVol", off ? -80 : 0); }, false, true},
        {"master", [](Audio& audio, bool off) { audio.SetMasterVolume(off ? 0 : 1); }, true, true},
        {"pause", [](Audio& audio, bool off) { audio.SetPaused(off); }, true, true},
        {"sources", [](Audio& audio, bool off) { audio.PauseSources(off); }, true, false},
    };
    for (const bool isMusic : {true, false}) {
        TestEngine engine;
        Audio::Get().SetOutput(AudioOutput::Loopback);
        engine.Spawn(isMusic ? R"({"use": "Audio/BattleMusic"})"
                             : R"({"AudioSource": {"clip": "engine/jet", "loop": true, "pausable": false}})");
        for (const auto& c : cases) {
            // Hearing sound before each switch also proves that the previous one was undone;
            // otherwise silence left over from it would pass as success.
            EXPECT_GT(Listen(engine).peak, 0.02) << "before " << c.what;
            c.set(Audio::Get(), true);
            EXPECT_EQ(Listen(engine).peak < kSilence, isMusic ? c.silencesMusic : c.silencesEffects) << c.what;
            c.set(Audio::Get(), false);
        }
    }
}

TEST(Audio, MoreBangsThanChannelsNeitherClipNorCostTheMusic) {
    TestEngine engine;
    Audio::Get().SetOutput(AudioOutput::Loopback);
    engine.Spawn(R"({"use": "Audio/BattleMusic", "AudioListener": {}})");
    for (int i = 0; i < 100; ++i) {
        engine.Spawn(R"({"position": [10, 0, 0], "AudioSource": {"clip": "explosion/huge", "spatial": true}})");
    }
    // The margin above 1 leaves room for rounding in the mix.
    EXPECT_LE(Listen(engine).peak, 1.0001);
    // With the effects muted, whatever is still heard is the music, so the hundred explosions did
    // not take its channel.
    Audio::Get().SetMixerVolume("sfxVol", -80);
    EXPECT_GT(Listen(engine).peak, kSilence);
}

TEST(Audio, ASourcePlaysForItsClipsLengthWithADeviceAndWithout) {
    for (const AudioOutput output : {AudioOutput::Silent, AudioOutput::Loopback}) {
        TestEngine engine;
        Audio::Get().SetOutput(output);
        AudioSource& source = *engine.Spawn(R"({"AudioSource": {"clip": "ui/fail", "pitch": 2}})").Get<AudioSource>();
        // While paused the source reports that it is not playing, yet the five seconds must not
        // use up any of the clip.
        Audio::Get().PauseSources(true);
        engine.RunSeconds(5);
        EXPECT_FALSE(source.isPlaying());
        Audio::Get().PauseSources(false);
        // Pitch 2 halves the playing time. The two checks fall 0.05 seconds before and after the
        // expected end.
        engine.RunSeconds(source.clip.seconds() / 2 - 0.05F);
        EXPECT_TRUE(source.isPlaying());
        engine.RunSeconds(0.1F);
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST(Audio, ABangOutlivesItsPooledObjectButALoopDoesNot) {
    for (const bool loops : {false, true}) {
        TestEngine engine;
        Audio::Get().SetOutput(AudioOutput::Loopback);
        Object& object = engine.Spawn(R"({"AudioSource": {"clip": "explosion/large"}})");
        object.Get<AudioSource>()->loop = loops;
        object.SetActive(false);
        // The flag doubles as the expected result: once its object is deactivated, a loop must be
        // silent and a single bang still audible.
        EXPECT_EQ(Listen(engine).peak < kSilence, loops);
    }
}

TEST(Audio, ABrokenFileIsAnErrorAndNoCrash) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the embedded zero bytes; a plain C string would end at the first one and
    // the longer cases would lose their tails.
    for (const auto bytes :
         {""sv, "RIFF"sv, "RIFF\0\0\0\0WAVEfmt \xff\xff\xff\xff"sv, "RIFF\0\0\0\0WAVEfmt \2\0\0\0\1\0"sv}) {
        EXPECT_THROW(Waveform::FromWav(bytes), Error);
    }
}

}  // namespace
}  // namespace vantoria
