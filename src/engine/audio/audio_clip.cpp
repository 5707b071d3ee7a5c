/*
 * Loads clips by name and keeps only the path and length of a file. Load decodes the whole file to
 * measure it and drops the samples; ReadSamples reads and decodes it again.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"
#include "engine/audio/waveform.h"

namespace vantoria {
namespace {

Waveform ReadWaveform(const std::string& path) {
    const std::string bytes = Assets::Get().Read(path);
    try {
        // The parser does not know the path, so it is added to the message here.
        return Waveform::FromWav(bytes);
    } catch (const Error& error) {
        throw Error("{}: {}", path, error.what());
    }
}

}  // namespace

struct AudioClip::File {
    std::string path;
    float seconds = 0;
};

AudioClip AudioClip::Load(const std::string& name) {
    const std::string path = "sounds/" + name + ".wav";
    AudioClip clip;
    clip.file = Assets::Get().Cached<const File>(path, [&] {
        return std::make_shared<const File>(File{path, ReadWaveform(path).seconds()});
    });
    return clip;
}

float AudioClip::seconds() const {
    return file ? file->seconds : 0;
}

// Needs a clip that is not empty, unlike seconds.
const std::string& AudioClip::path() const {
    return file->path;
}

Waveform AudioClip::ReadSamples() const {
    return ReadWaveform(path());
}

void ReadValue(const Json& json, AudioClip& clip) {
    clip = json.IsNull() || json.AsString().empty() ? AudioClip() : AudioClip::Load(json.AsString());
}

}  // namespace vantoria
