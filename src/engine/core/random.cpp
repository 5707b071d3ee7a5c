/*
 * Derives numbers, ranges and points from one advancing 64-bit state, so an added or removed draw
 * changes what later calls return.
 */
#include "engine/core/random.h"

namespace vantoria {

Random& Random::game() {
    static Random stream;
    return stream;
}

void Random::Seed(uint64_t seed) {
    state = seed;
}

// SplitMix64: neighbouring seeds give unrelated streams.
uint32_t Random::Bits() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float Random::Value() {
    // A float holds 24 significant bits, so the largest result is just under 1 and never rounds up
    // to it.
    return static_cast<float>(Bits() >> 8) * 0x1p-24F;
}

int Random::Range(int min, int max) {
    // An empty range draws nothing and leaves the stream where it was.
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Bits() * span >> 32));
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0F, 2 * kPi);
    // The square root spreads points evenly by area: half the radius encloses a quarter of the
    // circle, and 0.25 gives 0.5.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even height gives even points.
    const float height = Range(-1.0F, 1.0F);
    const float angle = Range(0.0F, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace vantoria
