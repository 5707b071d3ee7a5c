#pragma once

#include <memory>
#include <span>

#include "engine/core/math.h"

namespace vantoria {

class AudioClip;

enum class AudioOutput {
    Silent,
    Speakers,  // Falls back to silence on a machine without a sound device.
    Loopback,  // Mixes only when asked to, into memory.
};

// The sound card: a fixed number of channels, each of which plays one clip. It decides nothing.
class AudioDevice {
public:
    static constexpr int kChannels = 32;
    static constexpr int kLoopbackRate = 44100;

    struct Setting {
        float gain = 1;
        float pitch = 1;
        Vec3 direction;  // From the listener, in its axes. Zero is heard from no side.
    };

    // Nothing when the output is silent or cannot be opened.
    static std::unique_ptr<AudioDevice> Open(AudioOutput output);
    virtual ~AudioDevice() = default;

    virtual void Start(int channel, const AudioClip& clip, float seconds, bool loops) = 0;
    virtual void Adjust(int channel, const Setting& setting) = 0;
    virtual void Stop(int channel) = 0;
    // The next stretch of a loopback's mix, left and right in turn.
    virtual void Render(std::span<float> samples) = 0;
};

}  // namespace vantoria
