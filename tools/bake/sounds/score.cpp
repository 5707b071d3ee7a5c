/*
 * Turns the text notation for chords and patterns into notes with a beat, a length, a pitch and a
 * strength. ParsePattern splits the text into steps, repeats or cuts them to the wanted number of
 * bars, and has Pitches read each word against the chord of its bar. Pitches count semitones, with
 * A4 at 69, and Frequency turns them into hertz. Words that make no sense are thrown as
 * std::invalid_argument with the word quoted.
 */
#include "bake/sounds/score.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/core/strings.h"

namespace vantoria::bake::sounds {
namespace {

constexpr int kOctave = 12;
constexpr float kSoftHit = 0.5F;

[[noreturn]] void Reject(std::string_view word, const char* reason) {
    throw std::invalid_argument("\"" + std::string(word) + "\" " + reason);
}

std::vector<std::string_view> Words(std::string_view text, char separator = ' ') {
    std::vector<std::string_view> words = Split(text, separator);
    // Separators in a row leave empty pieces, which would otherwise count as words.
    std::erase(words, "");
    return words;
}

// Takes the letter and its sharp or flat off the front of the word.
int TakeNoteName(std::string_view& word) {
    // A letter's place in the string is its number of semitones above C: D is 2, F is 5, B is 11.
    // The dots stand for the black keys and are refused as names.
    const size_t letter = word.empty() ? word.npos : std::string_view("C.D.EF.G.A.B").find(word[0]);
    if (letter == word.npos || word[0] == '.') Reject(word, "does not start with a note name");
    word.remove_prefix(1);
    const int shift = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    if (shift != 0) word.remove_prefix(1);
    // May fall outside 0 to 11: "Cb" gives -1, so that Cb4 comes out as 59, the same as B3.
    return static_cast<int>(letter) + shift;
}

int FirstAtOrAbove(int lowest, int pitch) {
    // In C++ the remainder of a negative number is negative, hence the second round. For lowest 48
    // and pitch 7, -41 % 12 is -5, which becomes 7 and gives 55.
    return lowest + ((pitch - lowest) % kOctave + kOctave) % kOctave;
}

std::vector<int> ChordPitches(char word, const Chord& chord, int lowest) {
    std::vector<int> pitches;
    if (word == '*') {
        // Each tone is folded into the octave above `lowest` by itself, so the chord may be
        // inverted: G major from 48 gives 55, 59 and 50.
        for (int interval : chord.intervals) pitches.push_back(FirstAtOrAbove(lowest, chord.root + interval));
        return pitches;
    }
    const int tone = word - '1';
    const int count = static_cast<int>(chord.intervals.size());
    // Here only the root is folded and the tones climb from it, going on into higher octaves when
    // the chord runs out. For C major from 48, "3" is 55, "4" is 60 and "5" is 64.
    return {FirstAtOrAbove(lowest, chord.root) + chord.intervals[tone % count] + tone / count * kOctave};
}

std::vector<int> Pitches(const std::string& word, const std::vector<Chord>& chords, size_t bar, int lowest) {
    if (word == ".") return {};
    // Hits without a pitch of their own play `lowest` itself, not a chord tone.
    if (word == "x" || word == "o") return {lowest};
    if (word.size() == 1 && (word == "*" || (word >= "1" && word <= "9"))) {
        // The chords do not start over: a pattern that outlasts them is refused when it asks for a
        // chord tone.
        if (bar >= chords.size()) Reject(word, "falls in a bar without a chord");
        return ChordPitches(word[0], chords[bar], lowest);
    }
    std::vector<int> pitches;
    // Names joined by "+" sound together, as in "C4+E4".
    for (const std::string_view name : Words(word, '+')) pitches.push_back(ParsePitch(name));
    return pitches;
}

std::vector<std::string> Steps(const Pattern& pattern, size_t stepsPerBar) {
    std::vector<std::string> steps;
    for (const std::string_view word : Words(pattern.words)) {
        if (word != "|") {
            steps.emplace_back(word);
        } else if (steps.size() % stepsPerBar != 0) {
            Reject("|", ("falls inside bar " + std::to_string(steps.size() / stepsPerBar + 1)).c_str());
        }
    }
    // ParsePattern takes a remainder by the number of steps, which must therefore not be 0.
    if (steps.empty()) Reject(pattern.words, "has no steps");
    return steps;
}

}  // namespace

int ParsePitch(std::string_view word) {
    std::string_view rest = word;
    const int name = TakeNoteName(rest);
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '9') Reject(word, "needs an octave from 0 to 9");
    // Octave 4 starts at 60, so "A4" is 9 + 5 * 12 = 69.
    return name + (rest[0] - '0' + 1) * kOctave;
}

std::vector<Chord> ParseChords(const std::string& words) {
    static const std::map<std::string_view, std::vector<int>> kKinds = {{"", {0, 4, 7}},       {"m", {0, 3, 7}},
                                                                        {"sus", {0, 5, 7}},    {"7", {0, 4, 7, 10}},
                                                                        {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
    std::vector<Chord> chords;
    for (const std::string_view word : Words(words)) {
        std::string_view kind = word;
        const int root = TakeNoteName(kind);
        // What is left after the root is the kind: "Bbm7" has root 10 and kind "m7", and a bare
        // "C" leaves the empty kind, a major chord.
        if (!kKinds.contains(kind)) Reject(word, "is not a known kind of chord");
        chords.push_back({root, kKinds.at(kind)});
    }
    return chords;
}

std::vector<Note> ParsePattern(const Pattern& pattern, const std::vector<Chord>& chords) {
    const auto stepsPerBar = static_cast<size_t>(std::max(1L, std::lround(pattern.stepsPerBeat * kBeatsPerBar)));
    const std::vector<std::string> steps = Steps(pattern, stepsPerBar);
    // A given number of bars decides the length, and the words repeat or are cut to fit.
    const size_t stepCount = pattern.bars > 0 ? pattern.bars * stepsPerBar : steps.size();
    const double stepBeats = 1 / pattern.stepsPerBeat;

    std::vector<Note> notes;
    size_t firstSounding = 0;
    for (size_t step = 0; step < stepCount; ++step) {
        const std::string& word = steps[step % steps.size()];
        if (word == "-") {
            // Lengthens every note of the last step that was not "-". After a rest there are none,
            // so the rest just goes on. At 2 steps a beat, "C4 - . E4" holds C4 for 1 beat and
            // starts E4 at 1.5.
            for (size_t i = firstSounding; i < notes.size(); ++i) notes[i].beats += stepBeats;
            continue;
        }
        firstSounding = notes.size();
        const double beat = pattern.firstBar * kBeatsPerBar + static_cast<double>(step) * stepBeats;
        // The bar is counted from the start of the sound, not of the pattern, so a track that
        // enters late still meets the right chord.
        for (int pitch : Pitches(word, chords, pattern.firstBar + step / stepsPerBar, pattern.lowest)) {
            notes.push_back({beat, stepBeats, pitch, word == "o" ? kSoftHit : 1});
        }
    }
    return notes;
}

float Frequency(int pitch) {
    constexpr int kConcertA = 69;
    // Twelve semitones double the frequency: 81 gives 880.
    return 440 * std::exp2(static_cast<float>(pitch - kConcertA) / kOctave);
}

}  // namespace vantoria::bake::sounds
