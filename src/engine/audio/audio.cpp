/*
 * Keeps a list of voices and decides which of them the device may sound. Sources add voices or
 * mark them over; Update then copies the sources' settings, moves time on, drops what is over and
 * hands out channels. A voice without a channel still keeps its time, so it can come in at the
 * right place later, and timing works without a device. Between calls, a channel number is either
 * held by one voice or in freeChannels.
 */
#include "engine/audio/audio.h"

#include <numeric>

namespace vantoria {
namespace {

constexpr float kFaintest = 0.004F;  // A gain that is not worth a channel.

size_t GroupNamed(std::string_view name) {
    if (name == "sfxVol") return static_cast<size_t>(MixerGroup::Sfx);
    if (name == "bgmVol") return static_cast<size_t>(MixerGroup::Bgm);
    throw Error("the mixer has no volume \"{}\"", name);
}

// -20 decibels give 0.1. At -80 the formula would still give 0.0001, so muting is a case of its
// own.
float GainOf(float decibels) {
    return decibels <= kMutedDecibels ? 0 : std::pow(10.0F, decibels / 20);
}

}  // namespace

Audio::Audio(AudioOutput output) {
    SetOutput(output);
}

void Audio::SetOutput(AudioOutput output) {
    // The voices forget their channels because these end with the old device. They keep their
    // time, so a later Update can start them again on the new one.
    for (Voice& voice : voices) voice.channel = kNoChannel;
    device_.reset();
    device_ = AudioDevice::Open(output);
    freeChannels.resize(AudioDevice::kChannels);
    std::iota(freeChannels.begin(), freeChannels.end(), 0);
}

float Audio::mixerVolume(std::string_view name) const {
    return groupDecibels[GroupNamed(name)];
}

void Audio::SetMixerVolume(std::string_view name, float decibels) {
    groupDecibels[GroupNamed(name)] = decibels;
}

void Audio::SetPaused(bool paused) {
    isPaused_ = paused;
    SilenceIfPaused();
}

void Audio::SetInBackground(bool inBackground) {
    isInBackground = inBackground;
    SilenceIfPaused();
}

// At once: an application in the background may get no further frame.
void Audio::SilenceIfPaused() {
    if (isPaused()) std::ranges::for_each(voices, [this](Voice& voice) { FreeChannel(voice); });
}

void Audio::PauseSources(bool paused) {
    for (Voice& voice : voices) voice.isPaused = paused && voice.pausable;
}

AudioDevice::Setting Audio::Heard(const AudioClip& clip) const {
    AudioDevice::Setting loudest{.gain = 0};
    for (const Voice& voice : voices) {
        // A voice that lost its channel still has its last setting, so the channel must be checked
        // too.
        const bool sounds = voice.clip == clip && voice.channel != kNoChannel;
        if (sounds && voice.setting.gain > loudest.gain) loudest = voice.setting;
    }
    return loudest;
}

void Audio::Start(AudioSource& source, const AudioClip& clip, bool isOneShot, float volumeScale) {
    if (!clip || !source.isActiveAndEnabled()) return;
    const float pitchScale = 1 + jitter.Range(-source.pitchJitter, source.pitchJitter);
    voices.push_back({source, clip, isOneShot, volumeScale, pitchScale});
    // Without this, a call of PauseSources before the next Update would go by the default of
    // pausable and not by the source.
    voices.back().FollowSource();
}

void Audio::Voice::FollowSource() {
    constexpr float kLowestPitch = 0.01F;
    if (!source) return;
    volume = Clamp01(source->volume) * volumeScale;
    // The floor keeps time moving forward, so that a sound without a loop comes to its end.
    pitch = std::max(source->pitch * pitchScale, kLowestPitch);
    loops = source->loop && !isOneShot;
    pausable = source->pausable;
    group = source->group;
    spatial = source->spatial;
    position = source->object().position();
    minDistance = source->minDistance;
    maxDistance = source->maxDistance;
}

void Audio::Voice::Advance(float seconds) {
    // A new voice is first heard at the end of this frame.
    if (std::exchange(isNew, false) || isPaused) return;
    time += seconds * pitch;
    if (time < clip.seconds()) return;
    time = std::fmod(time, clip.seconds());
    isOver |= !loops;
}

void Audio::Update(float realSeconds) {
    for (Voice& voice : voices) {
        voice.FollowSource();
        if (!isPaused()) voice.Advance(realSeconds);
        // The channel must be returned before the voice is erased, or its number would be lost.
        if (voice.isOver) FreeChannel(voice);
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.isOver; });
    if (device_ && !isPaused()) ShareChannels();
}

AudioDevice::Setting Audio::Hear(const Voice& voice) const {
    const float gain = voice.volume * masterVolume * GainOf(groupDecibels[static_cast<size_t>(voice.group)]);
    if (!voice.spatial || listeners.empty()) return {gain, voice.pitch};

    const Pose& ears = listeners.back()->object().pose();
    const Vec3 offset = inverse(ears.rotation) * (voice.position - ears.position);
    const float away = length(offset);
    // With distances 60 and 1500, a sound 600 away has a falloff of 0.1 and a fadeOut of 0.625, so
    // its gain is multiplied by about 0.079.
    const float falloff = voice.minDistance / std::max(away, voice.minDistance);
    const float fadeOut = InverseLerp(voice.maxDistance, voice.minDistance, away);
    // Leaning ahead keeps a sound that passes close by from jumping from one ear to the other.
    return {gain * falloff * std::sqrt(fadeOut), voice.pitch, offset + kForward * (voice.minDistance / 2)};
}

void Audio::ShareChannels() {
    audible.clear();
    for (Voice& voice : voices) {
        voice.setting = Hear(voice);
        // The gain already includes the master volume, so scaling the limit by it keeps the choice
        // independent of that volume. At 0 both sides would be 0, hence the last test.
        if (voice.isPaused || voice.setting.gain < kFaintest * masterVolume || masterVolume == 0) {
            FreeChannel(voice);
        } else {
            audible.push_back(&voice);
        }
    }

    // Music and interface come before the world, and the world by loudness. Among equals the newest is heard.
    const auto rank = [](const Voice* voice) {
        // The address settles ties, since newer voices lie further on in the vector.
        return std::tuple{voice->group == MixerGroup::Bgm, !voice->spatial, voice->loops && !voice->spatial,
                          voice->setting.gain, voice};
    };
    std::ranges::sort(audible, std::greater{}, rank);
    // Cut before the starts below: with at most 32 voices left, one that needs a channel finds one
    // free.
    for (; audible.size() > AudioDevice::kChannels; audible.pop_back()) FreeChannel(*audible.back());

    for (Voice* voice : audible) {
        const bool starts = voice->channel == kNoChannel;
        if (starts) {
            voice->channel = freeChannels.back();
            freeChannels.pop_back();
        }
        // Adjusted first, so that a new sound does not begin with the gain of the channel's
        // previous one.
        device_->Adjust(voice->channel, voice->setting);
        if (starts) device_->Start(voice->channel, voice->clip, voice->time, voice->loops);
    }
}

void Audio::FreeChannel(Voice& voice) {
    if (voice.channel == kNoChannel) return;
    device_->Stop(voice.channel);
    freeChannels.push_back(std::exchange(voice.channel, kNoChannel));
}

}  // namespace vantoria
