#pragma once

#include <memory>
#include <string>

namespace vantoria {

class Json;
struct Waveform;

// A sound, or none. In data it is a name: "ui/click" is sounds/ui/click.wav.
class AudioClip {
public:
    AudioClip() = default;
    // Throws an Error that names the file.
    static AudioClip Load(const std::string& name);

    explicit operator bool() const { return waveform_ != nullptr; }
    bool operator==(const AudioClip&) const = default;
    float seconds() const;
    const std::shared_ptr<const Waveform>& waveform() const { return waveform_; }

private:
    std::shared_ptr<const Waveform> waveform_;
};

void ReadValue(const Json& json, AudioClip& clip);

}  // namespace vantoria
