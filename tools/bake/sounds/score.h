#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantoria::bake::sounds {

constexpr int kBeatsPerBar = 4;

// Pitches are semitones, with middle C ("C4") at 60.
struct Chord {
    int root = 0;
    std::vector<int> intervals;
};

struct Note {
    double beat = 0;
    double beats = 0;
    int pitch = 0;
    float strength = 1;
};

// A line of music, written as one word for each step:
//   C#5, Bb3    a note; C4+E4 plays several at once
//   1 to 9      that tone of the bar's chord, counting upwards from its root
//   *           the whole chord, in the octave above `lowest`
//   x, o        a strong and a soft hit on `lowest`, for drums
//   - .         hold the notes before; rest
//   |           a bar line, which must fall at the end of a bar
struct Pattern {
    std::string words;
    double stepsPerBeat = 2;
    int lowest = 48;
    int firstBar = 0;  // From 0.
    int bars = 0;      // The pattern repeats to fill them; 0 plays it once.
};

// These throw std::invalid_argument for a word that they cannot read.
int ParsePitch(std::string_view word);
std::vector<Chord> ParseChords(const std::string& words);  // One for each bar: "Dm Bb Fmaj7 Asus".
std::vector<Note> ParsePattern(const Pattern& pattern, const std::vector<Chord>& chords);

float Frequency(int pitch);

}  // namespace vantoria::bake::sounds
