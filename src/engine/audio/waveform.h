#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vantoria {

// The samples of a sound. The two channels of a stereo sound take turns.
struct Waveform {
    int channels = 1;
    int rate = 44100;
    std::vector<int16_t> samples;

    // Reads a 16-bit mono or stereo WAV file, and throws an Error at anything else.
    static Waveform FromWav(std::string_view bytes);

    float seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * rate); }
};

}  // namespace vantoria
