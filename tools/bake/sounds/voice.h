#pragma once

#include <vector>

#include "bake/sounds/dsp.h"

namespace vantoria::bake::sounds {

enum class Wave { Sine, Triangle, Saw, Square, Noise, Crackle };

// A frequency that glides through evenly spaced points and then stays on the last one.
struct Glide {
    std::vector<float> points;
    float seconds = 1;

    bool empty() const { return points.empty(); }
    float At(float time) const;
};

struct Swing {
    float rate = 0;  // Per second.
    float depth = 0;
};

// One oscillator with its envelope and filters. Sounds and instruments are stacks of these.
struct Voice {
    Wave wave = Wave::Sine;
    Glide pitch{{1}};  // Hertz; in an instrument, a multiple of the note. For crackle, the clicks per second.
    int unison = 1;
    float detune = 0.1F;  // Semitones between the outermost unison copies and the centre.
    float fmRatio = 0, fmDepth = 0, fmDecay = 0;
    Swing vibrato;  // Depth in semitones.
    Swing tremolo;
    Swing flutter;  // Like tremolo, but irregular.

    Glide lowpass, highpass, bandpass;
    float resonance = Filter::kFlat;
    float drive = 0;

    float attack = 0.002F;
    float hold = 0;
    float decay = 0;  // Seconds to fall by 60 dB towards the sustain level; 0 stays at full level.
    float sustain = 0;
    float release = 0.02F;
    float gain = 1;

    float start = 0;
    int repeats = 1;
    float interval = 0;

    // Whether the voice has an end of its own, as opposed to sounding for as long as it is held.
    bool DiesAway() const { return decay > 0 && sustain == 0; }
};

// Plays the voice for `held` seconds and lets it ring out. Its pitch is multiplied by `note`.
Samples PlayVoice(const Voice& voice, float note, float held, uint32_t seed);

// Exactly one period of the voice sounding without end: every rate is rounded to whole cycles of the loop.
Samples LoopVoice(const Voice& voice, float seconds, uint32_t seed);

}  // namespace vantoria::bake::sounds
