/*
 * Synthesises one voice sample by sample. Generator makes a wave or noise, passes it through the
 * filters and the drive, then applies tremolo, flutter and gain; pitch and cutoffs are refreshed
 * only once a control block. PlayVoice shapes its output with the envelope for a note that ends.
 * LoopVoice leaves the envelope out and has the rates rounded, so that the end of the samples
 * meets their start.
 */
#include "bake/sounds/voice.h"

namespace vantoria::bake::sounds {
namespace {

constexpr size_t kControlBlock = 16;  // Samples between two updates of pitch and cutoffs.
// The natural logarithm of 1,000, as a fall of 60 dB leaves a thousandth of the amplitude.
constexpr float kSixtyDecibels = 6.9078F;

float Fall(float time, float seconds) {
    return seconds > 0 ? std::exp(-kSixtyDecibels * time / seconds) : 1;
}

// Rounds off the jump of a saw or square wave, which would otherwise alias into a harsh whistle.
double SmoothJump(double phase, double step) {
    // The phase runs from 0 up to 1, and only the one step on either side of the jump is bent. A
    // saw nears 1 before it and starts at -1 after it; taking away 1 and -1 there brings both
    // sides to 0.
    if (phase < step) return -std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return std::pow(1 + (phase - 1) / step, 2);
    return 0;
}

double Fraction(double value) {
    return value - std::floor(value);
}

double Shape(Wave wave, double phase, double step) {
    switch (wave) {
        case Wave::Triangle: return 4 * std::abs(phase - 0.5) - 1;
        case Wave::Saw: return 2 * phase - 1 - SmoothJump(phase, step);
        case Wave::Square:
            // A square also jumps down at half a cycle, hence the second correction, shifted by
            // half and with its sign reversed.
            return (phase < 0.5 ? 1 : -1) + SmoothJump(phase, step) - SmoothJump(Fraction(phase + 0.5), step);
        default: return std::sin(kTurn * phase);
    }
}

float Envelope(const Voice& voice, float time, float held) {
    const float rise = std::min(1.0F, time / voice.attack);
    const float falling = std::max(0.0F, time - voice.attack - voice.hold);
    const float level = voice.sustain + (1 - voice.sustain) * Fall(falling, voice.decay);
    // Stays at 1 until `held`, then falls to 0 over the release. It is squared below, so halfway
    // through the release a quarter of the level is left.
    const float released = std::clamp(1 - (time - held) / voice.release, 0.0F, 1.0F);
    return rise * level * released * released;
}

// The running state of a voice: everything but its envelope.
class Generator {
public:
    Generator(const Voice& voice, float note, uint32_t seed, size_t loopSamples)
        : voice(voice), note(note), seed(seed), loopSamples(loopSamples), copies(voice.unison) {
        // Scattered phases keep the unison copies from starting in step and adding up to one loud
        // peak.
        for (size_t i = 1; i < copies.size(); ++i) copies[i].phase = Fraction(Noise(seed, i));
    }

    float Next() {
        if (index % kControlBlock == 0) Retune();
        float value = Source();
        if (!voice.lowpass.empty()) value = lowpass.Process(value).low;
        if (!voice.highpass.empty()) value = highpass.Process(value).high;
        if (!voice.bandpass.empty()) value = bandpass.Process(value).band;
        if (voice.drive > 0) value = std::tanh(value * voice.drive);
        value *= Modulation() * voice.gain;
        ++index;
        return value;
    }

private:
    struct Copy {
        double phase = 0, modulatorPhase = 0, step = 0;
    };

    double time() const { return static_cast<double>(index) / kSampleRate; }

    // In a loop of 2 s, 3.3 cycles a second make 6.6, rounded to 7, so the rate becomes 3.5. At
    // least one cycle is kept, or a slow swing would stand still. Outside a loop the rate is
    // unchanged.
    double WholeCycles(double rate) const {
        if (loopSamples == 0) return rate;
        const double period = static_cast<double>(loopSamples) / kSampleRate;
        return std::max(1.0, std::round(rate * period)) / period;
    }

    double Sine(const Swing& swing) const { return std::sin(kTurn * WholeCycles(swing.rate) * time()); }

    void Retune() {
        const float now = static_cast<float>(time());
        const double bend = voice.vibrato.depth > 0 ? voice.vibrato.depth * Sine(voice.vibrato) / 12 : 0;
        const double frequency = note * voice.pitch.At(now);
        for (size_t i = 0; i < copies.size(); ++i) {
            const double side = copies.size() > 1 ? 2.0 * static_cast<double>(i) / (voice.unison - 1) - 1 : 0;
            const double detuned = frequency * std::exp2(side * voice.detune / 12);
            // The bend is the straight-line form of exp2. Unlike exp2 it averages 1 over whole
            // cycles of vibrato, so it does not undo the rounding of the pitch to the loop.
            copies[i].step = WholeCycles(detuned) * (1 + bend * std::numbers::ln2) / kSampleRate;
        }
        fmDepth = voice.fmDepth * Fall(now, voice.fmDecay) / kTurn;
        if (!voice.lowpass.empty()) lowpass.Tune(voice.lowpass.At(now), voice.resonance);
        if (!voice.highpass.empty()) highpass.Tune(voice.highpass.At(now));
        if (!voice.bandpass.empty()) bandpass.Tune(voice.bandpass.At(now), voice.resonance);
    }

    float Source() {
        const size_t noiseIndex = loopSamples > 0 ? index % loopSamples : index;
        if (voice.wave == Wave::Noise) return Noise(seed, noiseIndex);
        if (voice.wave == Wave::Crackle) {
            constexpr float kClickHeight = 6;
            // The step is the pitch over the sample rate, so a higher pitch lets more samples
            // click. The height needs noise from another seed, because wherever this one clicks
            // its own value is tiny.
            const bool clicks = std::abs(Noise(seed + 1, noiseIndex)) < copies[0].step;
            return clicks ? kClickHeight * Noise(seed, noiseIndex) : 0;
        }
        double sum = 0;
        for (Copy& copy : copies) {
            const double shift = voice.fmDepth > 0 ? fmDepth * std::sin(kTurn * copy.modulatorPhase) : 0;
            sum += Shape(voice.wave, Fraction(copy.phase + shift), copy.step);
            copy.phase = Fraction(copy.phase + copy.step);
            copy.modulatorPhase = Fraction(copy.modulatorPhase + copy.step * voice.fmRatio);
        }
        // Copies out of step add up in power rather than in height: four are about twice as strong
        // as one, so their sum is halved.
        return static_cast<float>(sum / std::sqrt(voice.unison));
    }

    float Modulation() const {
        double level = 1;
        if (voice.tremolo.depth > 0) level *= 1 - voice.tremolo.depth * (1 - Sine(voice.tremolo)) / 2;
        if (voice.flutter.depth > 0) level *= 1 - voice.flutter.depth * (1 - SmoothNoise(voice.flutter.rate)) / 2;
        return static_cast<float>(level);
    }

    // Eases between random knots, with no slope at a knot and so no kink. At 3 knots a second a
    // loop of 2 s has 6, and knot 6 is knot 0 again, which closes the loop. Outside a loop
    // `perLoop` is 0 and the knots never repeat.
    double SmoothNoise(double rate) const {
        const double perSecond = WholeCycles(rate);
        const auto perLoop = std::lround(perSecond * static_cast<double>(loopSamples) / kSampleRate);
        const auto knot = [&](size_t i) { return Noise(seed + 2, perLoop > 0 ? i % perLoop : i); };
        const double position = perSecond * time();
        const auto before = static_cast<size_t>(position);
        const double t = Fraction(position);
        return std::lerp(knot(before), knot(before + 1), t * t * (3 - 2 * t));
    }

    const Voice& voice;
    const float note;
    const uint32_t seed;
    const size_t loopSamples;
    std::vector<Copy> copies;
    Filter lowpass, highpass, bandpass;
    double fmDepth = 0;
    size_t index = 0;
};

}  // namespace

float Glide::At(float time) const {
    if (points.size() == 1 || time >= seconds) return points.back();
    const float position = time / seconds * static_cast<float>(points.size() - 1);
    const size_t before = std::min(static_cast<size_t>(position), points.size() - 2);
    // Equal times give equal ratios, so halfway from 100 to 400 lies 200. The points must
    // therefore be above zero.
    return points[before] * std::pow(points[before + 1] / points[before], position - static_cast<float>(before));
}

Samples PlayVoice(const Voice& voice, float note, float held, uint32_t seed) {
    // By then the voice has fallen by 60 dB, so the rest need not be made: a decay of 0.3 s in a
    // note of 2 s takes little more than 0.3 s of samples.
    if (voice.DiesAway()) held = std::min(held, voice.attack + voice.hold + voice.decay);
    Samples samples(SampleCount(held + voice.release));
    Generator generator(voice, note, seed, 0);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = generator.Next() * Envelope(voice, static_cast<float>(i) / kSampleRate, held);
    }
    return samples;
}

Samples LoopVoice(const Voice& voice, float seconds, uint32_t seed) {
    Samples samples(SampleCount(seconds));
    // One generator serves both passes, and its time runs on. A glide no longer than the loop has
    // thus reached its last point before the second pass, which is the one that is kept.
    Generator generator(voice, 1, seed, samples.size());
    // The first pass only leaves the filters in the state that the end of the loop will leave them in.
    for (int pass = 0; pass < 2; ++pass) std::ranges::generate(samples, [&] { return generator.Next(); });
    return samples;
}

}  // namespace vantoria::bake::sounds
