/*
 * Plays clips through OpenAL, with one source for each channel. Open creates a device and context
 * for the chosen output, or returns nothing. Start takes its sound from a buffer that is made at
 * the clip's first start and kept by path until the device closes, and Adjust sets gain, pitch and
 * direction. Loudness over distance is worked out by the caller, so OpenAL's own distance model is
 * off.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/waveform.h"
#include "engine/core/error.h"
#include "engine/core/log.h"

namespace vantoria {
namespace {

// Leaves room for the sounds of a battle to add up, so that the limiter has only the rare peak to hold down.
constexpr float kHeadroom = 0.6F;

class OpenAlDevice : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        alcMakeContextCurrent(context);
        alDistanceModel(AL_NONE);  // Distance is already in each channel's gain.
        alListenerf(AL_GAIN, kHeadroom);
        alGenSources(kChannels, sources.data());
        // Positions are then in the listener's axes, as Setting::direction is.
        for (ALuint source : sources) alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    }

    ~OpenAlDevice() override {
        // Sources go first, since OpenAL refuses to delete a buffer that a source still holds.
        alDeleteSources(kChannels, sources.data());
        for (const auto& [path, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void Start(int channel, const AudioClip& clip, float seconds, bool loops) override {
        const ALuint source = sources[channel];
        // OpenAL does not let a playing source change its buffer, so the source is reset first.
        alSourceRewind(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        alSourcei(source, AL_LOOPING, loops);
        alSourcef(source, AL_SEC_OFFSET, seconds);
        alSourcePlay(source);
    }

    // A direction of (0, 0, 30) becomes (0, 0, -30), which is straight ahead for OpenAL's default
    // listener.
    void Adjust(int channel, const Setting& setting) override {
        const ALuint source = sources[channel];
        alSourcef(source, AL_GAIN, setting.gain);
        alSourcef(source, AL_PITCH, setting.pitch);
        // OpenAL is right-handed.
        alSource3f(source, AL_POSITION, setting.direction.x, setting.direction.y, -setting.direction.z);
    }

    void Stop(int channel) override { alSourceStop(sources[channel]); }

    void Render(std::span<float> samples) override {
        // The count is in stereo frames: 8 floats are 4 frames.
        alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    }

private:
    // A clip whose file has gone since it was loaded keeps an empty buffer, and is silent.
    ALuint BufferOf(const AudioClip& clip) {
        // A new entry starts as 0, which stands for no buffer yet. The buffer is made before the
        // file is read, so a file that fails is logged once and not tried again on this device.
        ALuint& buffer = buffers[clip.path()];
        if (buffer != 0) return buffer;
        alGenBuffers(1, &buffer);
        try {
            Fill(buffer, clip.ReadSamples());
        } catch (const Error& error) {
            LogError("{}", error.what());
        }
        return buffer;
    }

    static void Fill(ALuint buffer, const Waveform& waveform) {
        const auto bytes = static_cast<ALsizei>(waveform.samples.size() * sizeof(int16_t));
        const ALenum format = waveform.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
        // OpenAL copies the samples here, so the waveform may go afterwards.
        alBufferData(buffer, format, waveform.samples.data(), bytes, waveform.rate);
    }

    ALCdevice* device;
    ALCcontext* context;
    std::array<ALuint, kChannels> sources{};
    std::map<std::string, ALuint> buffers;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioOutput output) {
    if (output == AudioOutput::Silent) return nullptr;

    // The limiter keeps a dozen explosions at once from clipping.
    std::vector<ALCint> attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (output == AudioOutput::Loopback) {
        // A loopback has no hardware format to follow, so channels, sample type and rate must be
        // named.
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
    }
    // A zero ends the list of pairs.
    attributes.push_back(0);

    ALCdevice* device = output == AudioOutput::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, attributes.data()) : nullptr;
    if (context) return std::make_unique<OpenAlDevice>(device, context);

    if (device) alcCloseDevice(device);
    LogInfo("No sound device: the game runs silent");
    return nullptr;
}

}  // namespace vantoria
