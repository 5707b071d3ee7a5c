#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"
#include "engine/audio/waveform.h"

namespace vantoria {

AudioClip AudioClip::Load(const std::string& name) {
    const std::string path = "sounds/" + name + ".wav";
    AudioClip clip;
    clip.waveform_ = Assets::Get().Cached<const Waveform>(path, [&] {
        const std::string bytes = Assets::Get().Read(path);
        try {
            return std::make_shared<const Waveform>(Waveform::FromWav(bytes));
        } catch (const Error& error) {
            throw Error("{}: {}", path, error.what());
        }
    });
    return clip;
}

float AudioClip::seconds() const {
    return waveform_ ? waveform_->seconds() : 0;
}

void ReadValue(const Json& json, AudioClip& clip) {
    clip = json.IsNull() || json.AsString().empty() ? AudioClip() : AudioClip::Load(json.AsString());
}

}  // namespace vantoria
