/*
 * Adds echo and room sound to sample buffers and brings the finished channels to a set loudness.
 * The effects are small stateful processors, built from delay lines and filters, that Apply runs
 * over a buffer sample by sample. Master comes last: it cuts rumble, measures, applies the gain,
 * rounds off peaks and fades the end, and each of these steps relies on the one before.
 */
#include "bake/sounds/effects.h"

#include <stdexcept>

namespace vantoria::bake::sounds {
namespace {

// Replaces each sample by `process(sample)`. A loop is heard once beforehand, so that the effect is already ringing.
template <class Process>
void Apply(Samples& samples, bool loops, Process process) {
    // The results of this round are dropped; only the state left inside `process` matters.
    if (loops) {
        for (float sample : samples) process(sample);
    }
    for (float& sample : samples) sample = process(sample);
}

class Delay {
public:
    // At least one sample long, since Read and Write index the line without checking.
    explicit Delay(size_t length) : line(std::max<size_t>(length, 1)) {}

    size_t length() const { return line.size(); }
    // The slot about to be overwritten is the oldest, so reading before writing gives the value
    // from length() writes ago.
    float Read() const { return line[position]; }
    void Write(float value) {
        constexpr float kInaudible = 1e-12F;  // Smaller numbers end up denormal, which is very slow.
        line[position] = std::abs(value) < kInaudible ? 0 : value;
        if (++position == line.size()) position = 0;
    }

private:
    Samples line;
    size_t position = 0;
};

// A repeating echo that loses its treble as it goes round.
struct Reflection {
    Delay delay;
    float feedback;
    float dulled = 0;

    float Process(float input) {
        constexpr float kBrightness = 0.6F;
        const float output = delay.Read();
        // Smooths the signal on its way back into the line, so each trip loses more treble. The
        // output itself is passed on undulled.
        dulled += (output - dulled) * kBrightness;
        delay.Write(input + dulled * feedback);
        return output;
    }
};

// An all-pass: it smears a sound in time but keeps the balance of its frequencies. A single 1
// comes out as -0.6 at once, then 0.64 and 0.384, one delay apart.
float Diffuse(Delay& delay, float input) {
    constexpr float kGain = 0.6F;
    const float delayed = delay.Read();
    const float stored = input + delayed * kGain;
    delay.Write(stored);
    return delayed - stored * kGain;
}

void CutBelow(Samples& samples, float hertz, bool loops) {
    Filter filter;
    filter.Tune(hertz);
    Apply(samples, loops, [&](float sample) { return filter.Process(sample).high; });
}

// Deep bass counts for little: the ear is less keen on it, and a phone's speaker cannot play it.
float Loudness(const std::vector<Samples>& channels) {
    constexpr float kBassHertz = 120;
    const size_t window = SampleCount(0.2);
    std::vector<double> energy(channels[0].size());
    // Copied on purpose: the bass is cut for measuring only, and the channel stays as it is.
    for (Samples weighted : channels) {
        CutBelow(weighted, kBassHertz, false);
        for (size_t i = 0; i < energy.size(); ++i) energy[i] += weighted[i] * weighted[i];
    }
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < energy.size(); ++i) {
        // A running sum over the last 0.2 seconds, or 8820 samples: each step adds the newest
        // energy and drops the one that leaves the window.
        sum += energy[i] - (i >= window ? energy[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    // Divides by the full window even when the sound is shorter, so a steady tone of 0.05 seconds
    // measures half as loud as a long one.
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window * channels.size())));
}

float RoundOffPeak(float sample) {
    constexpr float kKnee = 0.55F, kCeiling = 0.89F;
    const float excess = std::abs(sample) - kKnee;
    if (excess <= 0) return sample;
    // The curve leaves the knee with a slope of 1, so there is no crease, and flattens towards the
    // ceiling: 1.0 becomes about 0.845.
    return std::copysign(kKnee + (kCeiling - kKnee) * std::tanh(excess / (kCeiling - kKnee)), sample);
}

void FadeOut(Samples& samples) {
    // Covers the last sixth. The final sample is multiplied by 0, so the sound ends without a
    // click.
    const size_t length = samples.size() / 6;
    for (size_t i = 0; i < length; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
    }
}

}  // namespace

void AddEcho(Samples& samples, float seconds, float feedback, bool loops) {
    Reflection echo{Delay(SampleCount(seconds)), feedback};
    // `feedback` serves twice, as the level of the first echo and as the loss on each further
    // trip.
    Apply(samples, loops, [&](float sample) { return sample + echo.Process(sample) * feedback; });
}

Samples Reverberate(const Samples& dry, float seconds, int channel, bool loops) {
    // Prime lengths, so that the echoes never pile up on one pitch.
    constexpr size_t kWalls[] = {1087, 1237, 1361, 1499, 1657, 1801, 1973, 2141};
    constexpr size_t kDiffusers[] = {557, 337, 211, 97};
    constexpr float kLevel = 0.2F;
    // Channel 0 keeps the listed lengths and channel 1 gets 31 samples more on each.
    const size_t widening = 31 * static_cast<size_t>(channel);

    std::vector<Reflection> walls;
    for (size_t length : kWalls) {
        const float roundTrips = seconds * kSampleRate / static_cast<float>(length + widening);
        // Feedback that brings a wall down to 0.001, or -60 dB, after `seconds`. For 1 second and
        // 1087 samples there are 40.6 trips, which gives about 0.84. Longer walls make fewer trips
        // and lose more on each, so they die away together.
        walls.push_back({Delay(length + widening), std::pow(0.001F, 1 / roundTrips)});
    }
    std::vector<Delay> diffusers;
    for (size_t length : kDiffusers) diffusers.emplace_back(length + widening);

    Samples wet = dry;
    Apply(wet, loops, [&](float sample) {
        float sum = 0;
        // The walls ring side by side on the same input, and the diffusers then blur their sum one
        // after another.
        for (Reflection& wall : walls) sum += wall.Process(sample);
        for (Delay& diffuser : diffusers) sum = Diffuse(diffuser, sum);
        return sum * kLevel;
    });
    return wet;
}

void Master(std::vector<Samples>& channels, float decibels, bool loops) {
    constexpr float kRumbleHertz = 28;
    for (Samples& samples : channels) CutBelow(samples, kRumbleHertz, loops);
    const float loudness = Loudness(channels);
    // Silence would make the gain below a division by zero.
    if (!(loudness > 0)) throw std::invalid_argument("is silent");

    // The level is relative to 1.0: -20 decibels aims at 0.1.
    const float gain = std::pow(10.0F, decibels / 20) / loudness;
    for (Samples& samples : channels) {
        for (float& sample : samples) sample = RoundOffPeak(sample * gain);
        // A loop is not faded, or its volume would dip at every turn.
        if (!loops) FadeOut(samples);
    }
}

}  // namespace vantoria::bake::sounds
