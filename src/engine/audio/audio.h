#pragma once

#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/system.h"

namespace vantoria {

inline constexpr float kMutedDecibels = -80;

// Keeps time for every sound that is playing, and gives the device's channels to the loudest of them.
class Audio : public System<Audio> {
public:
    explicit Audio(AudioOutput output);

    void SetOutput(AudioOutput output);
    AudioDevice* device() const { return device_.get(); }

    void SetMasterVolume(float volume) { masterVolume = Clamp01(volume); }
    // "bgmVol" or "sfxVol", in decibels: 0 is full and kMutedDecibels is off. Throws at another name.
    float mixerVolume(std::string_view name) const;
    void SetMixerVolume(std::string_view name, float decibels);

    // Holds all sound, whatever is played meanwhile: for an advertisement, or while the game is in the background.
    // Each of the two holds by itself, so coming back to an open advertisement stays silent.
    bool isPaused() const { return isPaused_ || isInBackground; }
    void SetPaused(bool paused);
    void SetInBackground(bool inBackground);
    // Pauses or resumes every pausable source.
    void PauseSources(bool paused);

    // How the loudest playing of that clip reaches the device; a gain of 0 when none does.
    AudioDevice::Setting Heard(const AudioClip& clip) const;

    // For the engine's frame.
    void Update(float realSeconds);

private:
    friend class AudioListener;
    friend class AudioSource;

    static constexpr int kNoChannel = -1;

    // One playing of a clip. It copies its source's settings each frame, and keeps them when the source lets go.
    struct Voice {
        Ref<AudioSource> source;
        AudioClip clip;
        bool isOneShot = false;
        float volumeScale = 1, pitchScale = 1;

        float volume = 1, pitch = 1;
        bool loops = false, pausable = true;
        MixerGroup group = MixerGroup::Sfx;
        bool spatial = true;
        Vec3 position;
        float minDistance = 60, maxDistance = 1500;

        float time = 0;
        bool isNew = true, isPaused = false, isOver = false;
        AudioDevice::Setting setting;
        int channel = kNoChannel;

        void FollowSource();
        void Advance(float seconds);
    };

    void ForVoicesOf(const AudioSource& source, auto visit) {
        for (Voice& voice : voices) {
            if (voice.source == &source) visit(voice);
        }
    }
    void Start(AudioSource& source, const AudioClip& clip, bool isOneShot, float volumeScale);
    AudioDevice::Setting Hear(const Voice& voice) const;
    void ShareChannels();
    void FreeChannel(Voice& voice);
    void SilenceIfPaused();

    std::unique_ptr<AudioDevice> device_;
    std::vector<Voice> voices;
    std::vector<Voice*> audible;
    std::vector<int> freeChannels;
    std::vector<Ref<AudioListener>> listeners;
    Random jitter;
    float masterVolume = 1;
    float groupDecibels[2] = {0, 0};
    bool isPaused_ = false;
    bool isInBackground = false;
};

}  // namespace vantoria
