#pragma once

#include "engine/core/math.h"

namespace vantoria::bake::terrain {

// A number in 0..1 that depends only on its arguments.
float Hash(int x, int y, int seed = 0);

// Fractal value noise in 0..1 that repeats every `period` whole steps of `point`.
float TiledNoise(Vec2 point, int period, int octaves, int seed = 0);

// Noise over the world, with features about `size` units across, that repeats with the world.
float WorldNoise(Vec2 point, float size, int octaves, int seed = 0);

// A repeatable run of random numbers.
class Dice {
public:
    explicit Dice(int seed) : seed(seed) {}

    float Range(float low = 0, float high = 1) { return glm::mix(low, high, Hash(seed, rolls++)); }
    size_t Index(size_t count) { return static_cast<size_t>(Range() * static_cast<float>(count)) % count; }
    Vec3 Direction();

private:
    int seed;
    int rolls = 0;
};

}  // namespace vantoria::bake::terrain
