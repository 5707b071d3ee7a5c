#pragma once

#include <memory>
#include <string>

namespace vantoria {

class Json;
struct Waveform;

// A sound, or none. In data it is a name: "ui/click" is sounds/ui/click.wav.
// It holds no samples: the sound card keeps those of what it has played.
class AudioClip {
public:
    AudioClip() = default;
    // Throws an Error that names the file.
    static AudioClip Load(const std::string& name);

    explicit operator bool() const { return file != nullptr; }
    bool operator==(const AudioClip&) const = default;
    float seconds() const;
    const std::string& path() const;
    // Throws an Error that names the file.
    Waveform ReadSamples() const;

private:
    struct File;

    std::shared_ptr<const File> file;
};

void ReadValue(const Json& json, AudioClip& clip);

}  // namespace vantoria
