/*
 * Reads each .wav file under sounds and checks its peak, its loudness and whether it would click.
 * AllSounds names the sounds by their paths and marks those in a fixed list as loops. The test
 * then judges a loop by the seam where its end meets its start, and any other sound by how close
 * to silence it begins and ends.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/assets.h"
#include "engine/audio/waveform.h"
#include "engine/core/math.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

struct BakedSound {
    std::string path;
    bool loops;
    Waveform waveform;

    int frames() const { return static_cast<int>(waveform.samples.size()) / waveform.channels; }
    // Of the left channel, going round at the ends.
    float At(int frame) const { return waveform.samples[(frame + frames()) % frames() * waveform.channels] / 32768.0F; }
    // How sharply the wave bends there. A click is a bend that stands out from all others.
    float Bend(int frame) const { return std::abs(At(frame - 1) - 2 * At(frame) + At(frame + 1)); }

    // Slides a window of a fifth of a second along the sound, adding the newest square and taking
    // off the one that leaves, and reports the loudest mean: a steady 0.1 gives -20. A sound
    // shorter than the window is still divided by the whole window, and so reads quieter.
    float LoudestDecibels() const {
        const int window = waveform.rate / 5;
        double energy = 0, loudest = 0;
        for (int i = 0; i < frames(); ++i) {
            energy += At(i) * At(i) - (i >= window ? At(i - window) * At(i - window) : 0);
            loudest = std::max(loudest, energy);
        }
        return static_cast<float>(10 * std::log10(loudest / window));
    }
};

std::vector<BakedSound> AllSounds() {
    const std::set<std::string> loops = {"music/lobby",  "music/battle",        "engine/propeller",   "engine/jet",
                                         "engine/wind",  "engine/afterburner",  "engine/bomber",      "engine/tank",
                                         "ambient/rain", "weapon/missile_loop", "hud/missile_warning"};
    std::vector<BakedSound> sounds;
    for (const std::string& path : Assets::Get().List("sounds", ".wav")) {
        const std::string name = std::filesystem::path(path).lexically_relative("sounds").replace_extension();
        sounds.push_back({name, loops.contains(name), Waveform::FromWav(Assets::Get().Read(path))});
    }
    // Catches a listed loop whose file is missing or renamed, which would otherwise be checked as
    // a one-off or not at all.
    EXPECT_EQ(std::ranges::count(sounds, true, &BakedSound::loops), std::ssize(loops));
    return sounds;
}

TEST(Sounds, NoneClipsClicksOrIsOutOfLevel) {
    TestEngine engine;
    for (const BakedSound& sound : AllSounds()) {
        SCOPED_TRACE(sound.path);
        const auto [lowest, highest] = std::ranges::minmax(sound.waveform.samples);
        EXPECT_LT(std::max<int>(-lowest, highest), 0.9 * 32768);
        EXPECT_GT(sound.LoudestDecibels(), -31);
        EXPECT_LT(sound.LoudestDecibels(), -11);

        if (sound.loops) {
            constexpr int kNearby = 400;
            float usual = 1e-3F;
            // Starts at 2 to keep clear of the seam: Bend(2) reads frames 1 to 3, Bend(-3) the
            // fourth to the second from the end. Bend(-1) and Bend(0) reach across it.
            for (int i = 2; i < kNearby; ++i) usual = std::max({usual, sound.Bend(i), sound.Bend(-1 - i)});
            EXPECT_LE(std::max(sound.Bend(-1), sound.Bend(0)), usual);
        } else {
            EXPECT_LT(std::abs(sound.At(0)), 0.005);
            EXPECT_LT(std::abs(sound.At(-1)), 0.005);
        }
        if (sound.loops && sound.path.starts_with("music/")) {
            EXPECT_GE(sound.waveform.seconds(), 45);
        }
    }
}

}  // namespace
}  // namespace vantoria
