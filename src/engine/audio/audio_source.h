#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace vantoria {

enum class MixerGroup { Sfx, Bgm };

// Plays its clip, and any number of one-shots over it. Volume and pitch may change while they play. When the source is
// switched off, loops and music stop, while a short effect rings out where it was: a pooled shot may go first.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    float pitchJitter = 0;  // Each play is up to this fraction higher or lower, so that repeats do not drone.
    bool loop = false;
    bool playOnEnable = true;
    bool pausable = true;
    MixerGroup group = MixerGroup::Sfx;
    // Heard from the object's place: in full within minDistance of the listener, and not at all beyond maxDistance.
    bool spatial = false;
    float minDistance = 60;
    float maxDistance = 1500;

    static void Describe(Type<AudioSource>& type);

    // From the start. Nothing plays while the source is switched off.
    void Play();
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);
    // Ends the one-shots too.
    void Stop();
    // By the frames' time, so it is the same with a sound device and without.
    bool isPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void CheckAsset(AssetCheck& check) const;
};

// The ears, usually on the camera. The one enabled last counts.
class AudioListener : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantoria
