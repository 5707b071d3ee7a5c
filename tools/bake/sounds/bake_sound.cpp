// A recipe of art/sounds/ holds a group of sounds by name: "click" in ui.json becomes sounds/ui/click.wav.
// The fields are those of Sound, Track, Pattern and Voice. Times are seconds, and bars count from 1.
#include <map>

#include "bake/job.h"
#include "bake/recipe.h"
#include "bake/sounds/sound.h"
#include "engine/core/files.h"

namespace vantoria::bake {
namespace {

using namespace sounds;

// The notation and the mixer know nothing of recipes, so their complaints get the field's name here.
template <class Work>
auto Blaming(const Recipe& field, Work work) {
    // Fail never returns, so the return type comes from work() alone.
    try {
        return work();
    } catch (const std::invalid_argument& error) {
        field.Fail(error.what());
    }
}

float Positive(const Recipe& field) {
    const float value = field.As<float>();
    // Written as a negation so that NaN is refused as well.
    if (!(value > 0)) field.Fail("must be above 0");
    return value;
}

// The fallback is not checked, so a caller can pass 0 for "off". A recipe cannot write that 0
// itself; it has to leave the field out.
float Positive(const Recipe& recipe, std::string_view key, float fallback) {
    return recipe.Has(key) ? Positive(recipe[key]) : fallback;
}

// Lets a field hold a single value where a list of one would do.
std::vector<Recipe> OneOrMany(const Recipe& field) {
    return field.json().IsArray() ? field.Items() : std::vector{field};
}

std::string ReadWords(const Recipe& field) {
    std::string words;
    // The space keeps the last word of a line apart from the first of the next: ["C4 -", "E4"]
    // becomes "C4 - E4 ".
    for (const Recipe& line : OneOrMany(field)) words += line.As<std::string>() + ' ';
    return words;
}

// A single number gives one point and a list such as [880, 440] gives two. Without the key the
// glide has no points, though its time is still read and checked.
Glide ReadGlide(const Recipe& recipe, std::string_view key, std::string_view timeKey) {
    Glide glide{.seconds = Positive(recipe, timeKey, 1)};
    if (!recipe.Has(key)) return glide;
    for (const Recipe& point : OneOrMany(recipe[key])) glide.points.push_back(Positive(point));
    return glide;
}

Swing ReadSwing(const Recipe& recipe, std::string_view key) {
    if (!recipe.Has(key)) return {};
    // Expects a list of two numbers, both above 0; an absent key leaves the Swing at its defaults.
    return {Positive(recipe[key][0]), Positive(recipe[key][1])};
}

Wave ReadWave(const Recipe& recipe) {
    static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},   {"triangle", Wave::Triangle},
                                                       {"saw", Wave::Saw},     {"square", Wave::Square},
                                                       {"noise", Wave::Noise}, {"crackle", Wave::Crackle}};
    const auto wave = kWaves.find(recipe.Get<std::string>("wave", "sine"));
    // An absent field falls back to "sine", which is in the map, so this line is reached only when
    // "wave" is there to be blamed.
    if (wave == kWaves.end()) recipe["wave"].Fail("expected sine, triangle, saw, square, noise or crackle");
    return wave->second;
}

void ReadOscillator(const Recipe& recipe, Voice& voice) {
    voice.wave = ReadWave(recipe);
    // Assigned only when the recipe gives points, so that a voice without "pitch" keeps the
    // default from Voice. The filters below are overwritten even when empty.
    if (Glide pitch = ReadGlide(recipe, "pitch", "pitchTime"); !pitch.empty()) voice.pitch = std::move(pitch);
    // Zero and negative counts become 1.
    voice.unison = std::max(1, recipe.Get("unison", 1));
    voice.detune = recipe.Get("detune", voice.detune);
    if (recipe.Has("fm")) {
        const Recipe fm = recipe["fm"];
        // The list is ratio, depth and, if wanted, decay. With two items the decay keeps its
        // default.
        voice.fmRatio = Positive(fm[0]);
        voice.fmDepth = Positive(fm[1]);
        if (fm.json().size() > 2) voice.fmDecay = Positive(fm[2]);
    }
    voice.vibrato = ReadSwing(recipe, "vibrato");
}

void ReadFilters(const Recipe& recipe, Voice& voice) {
    // The three filters share one "filterTime", so they sweep over the same length of time.
    voice.lowpass = ReadGlide(recipe, "lowpass", "filterTime");
    voice.highpass = ReadGlide(recipe, "highpass", "filterTime");
    voice.bandpass = ReadGlide(recipe, "bandpass", "filterTime");
    voice.resonance = Positive(recipe, "resonance", voice.resonance);
    voice.drive = Positive(recipe, "drive", 0);
}

void ReadEnvelope(const Recipe& recipe, Voice& voice) {
    voice.attack = Positive(recipe, "attack", voice.attack);
    voice.hold = Positive(recipe, "hold", 0);
    voice.decay = Positive(recipe, "decay", 0);
    voice.sustain = Positive(recipe, "sustain", 0);
    voice.release = Positive(recipe, "release", voice.release);
    voice.gain = Positive(recipe, "gain", 1);
    voice.tremolo = ReadSwing(recipe, "tremolo");
    voice.flutter = ReadSwing(recipe, "flutter");
    voice.start = Positive(recipe, "start", 0);
    if (recipe.Has("repeat")) {
        // The list is the number of times and the seconds between them. A count below 1 becomes 1,
        // but the interval must be above 0.
        voice.repeats = std::max(1, recipe["repeat"][0].As<int>());
        voice.interval = Positive(recipe["repeat"][1]);
    }
}

Voice ReadVoice(const Recipe& recipe) {
    // The three readers below look up these names. A field added to one of them must be listed
    // here too, or recipes that use it are refused.
    recipe.Allow({"wave",     "pitch",    "pitchTime",  "unison",    "detune",  "fm",     "vibrato", "lowpass",
                  "highpass", "bandpass", "filterTime", "resonance", "drive",   "attack", "hold",    "decay",
                  "sustain",  "release",  "gain",       "tremolo",   "flutter", "start",  "repeat"});
    Voice voice;
    ReadOscillator(recipe, voice);
    ReadFilters(recipe, voice);
    ReadEnvelope(recipe, voice);
    return voice;
}

Pattern ReadPattern(const Recipe& recipe) {
    // "notes" has no fallback: a track without it is an error.
    Pattern pattern{.words = ReadWords(recipe["notes"])};
    pattern.stepsPerBeat = Positive(recipe, "steps", 2);
    if (recipe.Has("lowest")) {
        // Blamed on "lowest" itself; otherwise the caller would blame "notes" for a bad pitch.
        pattern.lowest = Blaming(recipe["lowest"], [&] { return ParsePitch(recipe.Get<std::string>("lowest")); });
    }
    if (recipe.Has("bars")) {
        // Recipes name the first and last bar, counted from 1 and both included. [5, 8] gives
        // firstBar 4 and 8 - 4 = 4 bars; [3, 3] gives one bar; [4, 3] gives 0 and is refused.
        pattern.firstBar = recipe["bars"][0].As<int>() - 1;
        pattern.bars = recipe["bars"][1].As<int>() - pattern.firstBar;
        if (pattern.firstBar < 0 || pattern.bars < 1) recipe["bars"].Fail("expected the first and the last bar");
    }
    return pattern;
}

Track ReadTrack(const Recipe& recipe, const Recipe& instruments, const std::vector<Chord>& chords) {
    recipe.Allow({"instrument", "notes", "steps", "lowest", "bars", "gain", "pan", "room", "echo"});
    const auto instrument = recipe.Get<std::string>("instrument");
    // Items returns an empty list for an absent member, so without this check a misspelt
    // instrument would give a track with no voices.
    if (!instruments.Has(instrument)) recipe["instrument"].Fail("no such instrument");

    Track track;
    for (const Recipe& voice : instruments.Items(instrument)) track.instrument.push_back(ReadVoice(voice));
    // Digits and "*" in the notes are looked up in the chords, so these must have been parsed
    // already.
    track.notes = Blaming(recipe["notes"], [&] { return ParsePattern(ReadPattern(recipe), chords); });
    track.gain = Positive(recipe, "gain", 1);
    track.pan = std::clamp(recipe.Get("pan", 0.0F), -1.0F, 1.0F);
    track.room = recipe.Get("room", 1.0F);
    track.echo = Positive(recipe, "echo", 0);
    return track;
}

Sound ReadSound(const std::string& name, const Recipe& recipe, const Recipe& instruments) {
    recipe.Allow(
        {"length", "bars", "tempo", "loop", "stereo", "loudness", "voices", "chords", "tracks", "echo", "reverb"});
    Sound sound{.name = name};
    sound.tempo = Positive(recipe, "tempo", sound.tempo);
    // The tempo is in beats a minute: at 120 a beat lasts half a second.
    const float barSeconds = kBeatsPerBar * 60 / sound.tempo;
    // "bars" wins when both are given. With neither, the lookup of "length" fails and names the
    // missing field.
    sound.seconds = recipe.Has("bars") ? Positive(recipe["bars"]) * barSeconds : Positive(recipe["length"]);
    sound.loops = recipe.Get("loop", false);
    sound.stereo = recipe.Get("stereo", false);
    // The one plain setting without a fallback, so a sound has to state its loudness.
    sound.loudness = recipe.Get<float>("loudness");
    if (recipe.Has("echo")) {
        sound.echoSeconds = Positive(recipe["echo"][0]);
        sound.echoFeedback = Positive(recipe["echo"][1]);
    }
    if (recipe.Has("reverb")) {
        sound.reverbSeconds = Positive(recipe["reverb"][0]);
        sound.reverbLevel = Positive(recipe["reverb"][1]);
    }

    // Read before the tracks, whose patterns refer to the chords by bar. Without "chords" the list
    // stays empty, and a note that needs a chord is refused.
    std::vector<Chord> chords;
    if (recipe.Has("chords")) {
        chords = Blaming(recipe["chords"], [&] { return ParseChords(ReadWords(recipe["chords"])); });
    }
    for (const Recipe& voice : recipe.Items("voices")) sound.voices.push_back(ReadVoice(voice));
    for (const Recipe& track : recipe.Items("tracks")) sound.tracks.push_back(ReadTrack(track, instruments, chords));
    return sound;
}

}  // namespace

void BakeSound(const Job& job) {
    const Recipe instruments = Recipe::Load(job.art / "sounds/_instruments.json");
    // Loaded before the old results are removed, so a recipe that does not parse leaves them in
    // place.
    const Recipe group = Recipe::Load(job.source());
    // A sound that has left the recipe must not linger among the results.
    std::filesystem::remove_all(job.Result(""));
    // Sounds are read, rendered and written one at a time. An error ends the job, with the sounds
    // before it already on disk.
    for (const auto& member : group.json().AsObject()) {
        const std::string& name = member.first;
        const Sound sound = ReadSound(name, group[name], instruments);
        // A complaint from Render concerns the sound as a whole, so it is reported under the
        // sound's name rather than a single field.
        WriteFile(job.Result("") / (name + ".wav"), EncodeWav(Blaming(group[name], [&] { return Render(sound); })));
    }
}

}  // namespace vantoria::bake
