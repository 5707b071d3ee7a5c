#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace vantoria {

// A stream of random numbers that is the same for a seed on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }

    // The stream that the rules of the game draw from. What is only seen or heard keeps a stream of its own, so that
    // a battle goes the same way whether it is drawn or not.
    static Random& game();

    void Seed(uint64_t seed);
    uint32_t Bits();
    // From 0 up to, but without, 1.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // Without max; min when the range is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    // One item of a list that is not empty.
    auto& Pick(auto& items) { return items[Range(0, static_cast<int>(std::size(items)))]; }

private:
    uint64_t state = 0;
};

}  // namespace vantoria
