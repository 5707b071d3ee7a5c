/*
 * Describes the source's fields to the data and turns its calls into changes on the voices that
 * Audio holds. Starting adds a voice; stopping only marks voices as over, and the next
 * Audio::Update removes them. Listeners enter Audio's list in the order of enabling, so when the
 * last one goes, the one before it counts again.
 */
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
    type.Check(&AudioSource::CheckAsset);
}

void AudioSource::CheckAsset(AssetCheck& check) const {
    // Audio::Hear divides by values that could be 0 if these distances were 0 or equal.
    check.Require(minDistance > 0 && maxDistance > minDistance, "the distances must rise: 0, minDistance, maxDistance");
}

void AudioSource::Play() {
    // Done before Start, or the new voice would end as well. One-shots play on.
    Audio::Get().ForVoicesOf(*this, [](Audio::Voice& voice) { voice.isOver |= !voice.isOneShot; });
    Audio::Get().Start(*this, clip, /*isOneShot=*/false, 1);
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
    Audio::Get().Start(*this, sound, /*isOneShot=*/true, volumeScale);
}

void AudioSource::Stop() {
    Audio::Get().ForVoicesOf(*this, [](Audio::Voice& voice) { voice.isOver = true; });
}

bool AudioSource::isPlaying() const {
    bool isRunning = false;
    // Audio::SetPaused does not change the answer, while a pause by PauseSources does.
    Audio::Get().ForVoicesOf(*this, [&](const Audio::Voice& voice) { isRunning |= !voice.isOver && !voice.isPaused; });
    return isRunning;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Audio::Get().ForVoicesOf(*this, [this](Audio::Voice& voice) {
        // A last copy, so that a short effect rings out at the source's present place. It must
        // come before pausable is cleared, which it would overwrite.
        voice.FollowSource();
        voice.isOver |= voice.loops || voice.isPaused || group == MixerGroup::Bgm;
        // Nothing could resume it once it has no source.
        voice.pausable = false;
        voice.source = nullptr;
    });
}

void AudioListener::OnEnable() {
    Audio::Get().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Audio::Get().listeners, this);
}

}  // namespace vantoria
