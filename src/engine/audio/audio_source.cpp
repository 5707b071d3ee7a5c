#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/scene/type.h"

namespace vantoria {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("volume", &AudioSource::volume);
    type.Field("pitch", &AudioSource::pitch);
    type.Field("pitchJitter", &AudioSource::pitchJitter);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Field("pausable", &AudioSource::pausable);
    type.Field("group", &AudioSource::group);
    type.Field("spatial", &AudioSource::spatial);
    type.Field("minDistance", &AudioSource::minDistance);
    type.Field("maxDistance", &AudioSource::maxDistance);
    type.Action("Play", &AudioSource::Play);
    type.Action("Stop", &AudioSource::Stop);
    type.Check(&AudioSource::CheckAsset);
}

void AudioSource::CheckAsset(AssetCheck& check) const {
    check.Require(minDistance > 0 && maxDistance > minDistance, "the distances must rise: 0, minDistance, maxDistance");
}

void AudioSource::Play() {
    for (Audio::Voice& voice : Audio::Get().VoicesOf(*this)) voice.isOver |= !voice.isOneShot;
    Audio::Get().Start(*this, clip, /*isOneShot=*/false, 1);
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
    Audio::Get().Start(*this, sound, /*isOneShot=*/true, volumeScale);
}

void AudioSource::Stop() {
    for (Audio::Voice& voice : Audio::Get().VoicesOf(*this)) voice.isOver = true;
}

void AudioSource::Pause() {
    for (Audio::Voice& voice : Audio::Get().VoicesOf(*this)) voice.isPaused = pausable;
}

void AudioSource::UnPause() {
    for (Audio::Voice& voice : Audio::Get().VoicesOf(*this)) voice.isPaused = false;
}

bool AudioSource::isPlaying() const {
    const auto isRunning = [](const Audio::Voice& voice) { return !voice.isOver && !voice.isPaused; };
    return std::ranges::any_of(Audio::Get().VoicesOf(*this), isRunning);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    for (Audio::Voice& voice : Audio::Get().VoicesOf(*this)) {
        voice.FollowSource();
        voice.isOver |= voice.loops || voice.isPaused || group == MixerGroup::Bgm;
        // Nothing could resume it once it has no source.
        voice.pausable = false;
        voice.source = nullptr;
    }
}

void AudioListener::OnEnable() {
    Audio::Get().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Audio::Get().listeners, this);
}

}  // namespace vantoria
