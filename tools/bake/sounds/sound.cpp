/*
 * Renders a Sound into channels of samples, and those into the bytes of a WAV file. Voices and
 * tracks are mixed into each channel and also, unpanned, into a room mix that alone feeds the
 * reverb; echo and mastering come last. In a looping sound, whatever rings on past the end wraps
 * round to the start, so the repeat already carries the tail. Noise seeds start from the sound's
 * name or a note's pitch, so the order of the notes does not affect them.
 */
#include "bake/sounds/sound.h"

#include <map>

#include "bake/sounds/effects.h"

namespace vantoria::bake::sounds {
namespace {

// In a mix of 100 samples, 30 that start at 90 fill 90 to 99 and then, if it loops, 0 to 19;
// otherwise the last 20 are dropped. A looping mix must not be empty.
void MixIn(Samples& mix, const Samples& samples, double startSeconds, float gain, bool loops) {
    size_t position = SampleCount(startSeconds);
    for (float sample : samples) {
        if (position >= mix.size()) {
            if (!loops) return;
            position %= mix.size();
        }
        mix[position++] += sample * gain;
    }
}

// Voices get seeds this far apart, as each draws on a few neighbouring ones.
constexpr uint32_t kSeedStride = 4;

// The seed advances in place, so each repeat, and each later voice of the caller, gets a seed of
// its own.
void Strike(Samples& mix, const Voice& voice, float note, float held, uint32_t& seed, bool loops) {
    for (int i = 0; i < voice.repeats; ++i) {
        const float start = voice.start + static_cast<float>(i) * voice.interval;
        MixIn(mix, PlayVoice(voice, note, held, seed += kSeedStride), start, 1, loops);
    }
}

Samples RenderVoices(const Sound& sound) {
    uint32_t seed = 0;
    for (char letter : sound.name) seed = seed * 31 + static_cast<unsigned char>(letter);

    Samples mix(SampleCount(sound.seconds));
    for (const Voice& voice : sound.voices) {
        // A steady voice in a loop is made as one exact period, which uses neither its envelope
        // nor its start and repeats. One that dies away is struck as usual and its tail wrapped
        // round.
        if (sound.loops && !voice.DiesAway()) {
            MixIn(mix, LoopVoice(voice, sound.seconds, seed += kSeedStride), 0, 1, true);
        } else {
            Strike(mix, voice, 1, sound.seconds, seed, sound.loops);
        }
    }
    return mix;
}

Samples PlayNote(const std::vector<Voice>& instrument, int pitch, float held) {
    float seconds = 0;
    for (const Voice& voice : instrument) {
        const float lastStart = voice.start + static_cast<float>(voice.repeats - 1) * voice.interval;
        seconds = std::max(seconds, lastStart + held + voice.release);
    }
    Samples samples(SampleCount(seconds));
    auto seed = static_cast<uint32_t>(pitch) << 8;
    for (const Voice& voice : instrument) Strike(samples, voice, Frequency(pitch), held, seed, false);
    return samples;
}

Samples RenderTrack(const Sound& sound, const Track& track) {
    constexpr double kEchoBeats = 0.75;
    const double secondsPerBeat = 60.0 / sound.tempo;

    Samples mix(SampleCount(sound.seconds));
    std::map<std::pair<int, double>, Samples> played;  // Music repeats itself, so most notes are made only once.
    for (const Note& note : track.notes) {
        // A new entry is empty, which marks it as still to be made. Strength is no part of the key
        // because it is applied only in the mixing.
        Samples& samples = played[{note.pitch, note.beats}];
        const auto held = static_cast<float>(note.beats * secondsPerBeat);
        if (samples.empty()) samples = PlayNote(track.instrument, note.pitch, held);
        MixIn(mix, samples, note.beat * secondsPerBeat, track.gain * note.strength, sound.loops);
    }
    if (track.echo > 0) AddEcho(mix, static_cast<float>(kEchoBeats * secondsPerBeat), track.echo, sound.loops);
    return mix;
}

// The squares of the two gains add up to 2 for any pan from -1 to 1, so the power stays even: 1
// and 1 at the centre, 0 and 1.41 at the right.
float PanGain(float pan, size_t channel) {
    return std::sqrt(channel == 0 ? 1 - pan : 1 + pan);
}

void Append(std::string& bytes, size_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

std::vector<Samples> Render(const Sound& sound) {
    Samples room = RenderVoices(sound);
    std::vector<Samples> channels(sound.stereo ? 2 : 1, room);
    for (const Track& track : sound.tracks) {
        const Samples samples = RenderTrack(sound, track);
        MixIn(room, samples, 0, track.room, false);
        for (size_t i = 0; i < channels.size(); ++i) MixIn(channels[i], samples, 0, PanGain(track.pan, i), false);
    }
    for (size_t i = 0; i < channels.size(); ++i) {
        if (sound.reverbLevel > 0) {
            const Samples wet = Reverberate(room, sound.reverbSeconds, static_cast<int>(i), sound.loops);
            MixIn(channels[i], wet, 0, sound.reverbLevel, false);
        }
        if (sound.echoFeedback > 0) AddEcho(channels[i], sound.echoSeconds, sound.echoFeedback, sound.loops);
    }
    Master(channels, sound.loudness, sound.loops);
    return channels;
}

std::string EncodeWav(const std::vector<Samples>& channels) {
    constexpr size_t kHeaderBytes = 36, kFormatBytes = 16, kPcm = 1, kSampleBytes = 2;
    const size_t frameBytes = channels.size() * kSampleBytes;
    const size_t dataBytes = channels[0].size() * frameBytes;

    std::string bytes = "RIFF";
    // RIFF counts the bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    Append(bytes, kHeaderBytes + dataBytes, 4);
    bytes += "WAVEfmt ";
    Append(bytes, kFormatBytes, 4);
    Append(bytes, kPcm, 2);
    Append(bytes, channels.size(), 2);
    Append(bytes, kSampleRate, 4);
    Append(bytes, kSampleRate * frameBytes, 4);
    Append(bytes, frameBytes, 2);
    Append(bytes, kSampleBytes * 8, 2);
    bytes += "data";
    Append(bytes, dataBytes, 4);
    for (size_t i = 0; i < channels[0].size(); ++i) {
        // A negative sample wraps round as a size_t, and its low two bytes are then its two's
        // complement: -1 becomes -32767, stored as 01 80.
        for (const Samples& samples : channels) Append(bytes, std::lround(samples[i] * INT16_MAX), kSampleBytes);
    }
    return bytes;
}

}  // namespace vantoria::bake::sounds
