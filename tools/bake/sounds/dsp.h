#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace vantoria::bake::sounds {

constexpr int kSampleRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;

using Samples = std::vector<float>;

inline size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// White noise from -1 to 1 that depends on its arguments alone, so a loop can repeat it and every bake is the same.
inline float Noise(uint32_t seed, size_t index) {
    uint32_t x = static_cast<uint32_t>(index) + seed * 0x9E3779B9U;
    x = (x ^ (x >> 16)) * 0x7FEB352DU;
    x = (x ^ (x >> 15)) * 0x846CA68BU;
    return static_cast<float>(static_cast<int32_t>(x ^ (x >> 16))) / 2147483648.0F;
}

// A two-pole state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
public:
    static constexpr float kFlat = 0.707F;

    struct Bands {
        float low, band, high;
    };

    void Tune(float cutoff, float resonance = kFlat) {
        const float limited = std::clamp(cutoff, 5.0F, 0.45F * kSampleRate);
        slope = static_cast<float>(std::tan(std::numbers::pi * limited / kSampleRate));
        damping = 1 / resonance;
        scale = 1 / (1 + slope * (slope + damping));
    }

    Bands Process(float input) {
        const float band = scale * (bandState + slope * (input - lowState));
        const float low = lowState + slope * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return {low, band * damping, input - damping * band - low};
    }

private:
    float slope = 0, damping = 1, scale = 1;
    float bandState = 0, lowState = 0;
};

}  // namespace vantoria::bake::sounds
