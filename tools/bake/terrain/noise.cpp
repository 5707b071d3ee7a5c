/*
 * Turns integer hashes into smooth, repeatable randomness. TiledNoise blends the hashes of the
 * four lattice corners around a point and calls itself for the finer octaves, while WorldNoise
 * scales world positions so that the lattice closes at the world's edge.
 */
#include "bake/terrain/noise.h"

#include <cstdint>

#include "bake/terrain/grid.h"

namespace vantoria::bake::terrain {
namespace {

constexpr float kFinerOctaveShare = 0.42F;
constexpr float kOctaveShift = 7.3F;

// C++ gives a remainder the sign of the dividend, so -1 with a period of 16 would stay -1; here it
// becomes 15.
int Modulo(int value, int period) {
    const int rest = value % period;
    return rest < 0 ? rest + period : rest;
}

}  // namespace

float Hash(int x, int y, int seed) {
    uint32_t hash = uint32_t(x) * 374761393U + uint32_t(y) * 668265263U + uint32_t(seed) * 2246822519U + 77U;
    hash = (hash ^ hash >> 13) * 1274126177U;
    return static_cast<float>((hash ^ hash >> 16) & 0xffffff) / 0x1000000;
}

float TiledNoise(Vec2 point, int period, int octaves, int seed) {
    const Vec2 cell = glm::floor(point);
    const Vec2 blend = glm::smoothstep(0.F, 1.F, point - cell);
    const int x0 = Modulo(static_cast<int>(cell.x), period);
    const int y0 = Modulo(static_cast<int>(cell.y), period);
    const int x1 = x0 + 1 == period ? 0 : x0 + 1;
    const int y1 = y0 + 1 == period ? 0 : y0 + 1;
    const float value = glm::mix(glm::mix(Hash(x0, y0, seed), Hash(x1, y0, seed), blend.x),
                                 glm::mix(Hash(x0, y1, seed), Hash(x1, y1, seed), blend.x), blend.y);
    if (octaves <= 1) return value;
    // The period doubles along with the point, so the finer octave still repeats over the same
    // distance.
    return glm::mix(value, TiledNoise(point * 2.F + kOctaveShift, period * 2, octaves - 1, seed), kFinerOctaveShare);
}

float WorldNoise(Vec2 point, float size, int octaves, int seed) {
    // Only a whole number of cells can close on itself, so the feature size is rounded to fit.
    const int period = std::max(1, static_cast<int>(std::lround(kWorldSize / size)));
    return TiledNoise(point * (static_cast<float>(period) / kWorldSize), period, octaves, seed);
}

Vec3 Dice::Direction() {
    return glm::normalize(Vec3{Range(-1, 1), Range(-1, 1), Range(-1, 1)});
}

}  // namespace vantoria::bake::terrain
