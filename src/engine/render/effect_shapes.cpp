/*
 * Paints the atlas that effect quads are textured with, one square cell for each shape in a single
 * row. A painter computes each texel from its position alone. Red stores the blend from edge
 * colour to core colour, and green stores the coverage.
 */
#include "engine/render/effect_shapes.h"

#include "engine/render/effect_batch.h"

namespace vantoria {
namespace {

using glm::smoothstep;

constexpr int kCellSize = 128;

// Each painter takes a point from -1 to 1 and gives its blend and its coverage.

float Falloff(Vec2 point) {
    // The edges are reversed, so this falls from 1 in the middle to 0 at the rim, with 0.5
    // halfway.
    return smoothstep(1.0F, 0.0F, length(point));
}

Vec2 Glow(Vec2 point) {
    const float falloff = Falloff(point);
    return {smoothstep(0.55F, 0.05F, length(point)), falloff * std::sqrt(falloff)};
}

// A cluster of spheres, lit from the top left.
Vec2 Puff(Vec2 point) {
    constexpr int kLumps = 14;
    constexpr float kGoldenAngle = 2.4F;
    constexpr float kCreaseSharpness = 34;
    constexpr Vec3 kToLight{-0.3F, 0.45F, 0.5F};
    float top = 0;
    float shade = 0;
    // Not quite zero, so that a point outside every lump does not divide zero by zero.
    float weights = 1e-6F;
    for (int i = 0; i < kLumps; ++i) {
        const float outward = static_cast<float>(i) / (kLumps - 1);
        const float angle = static_cast<float>(i) * kGoldenAngle;
        // Steps of the golden angle with the root of the distance spread the lumps evenly over a
        // disc of radius 0.62.
        const Vec2 offset = point - Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(outward) * 0.62F;
        const float radius = 0.49F - 0.156F * outward + 0.035F * std::sin(angle * 5);
        // How high the sphere's surface rises above this point. Outside the lump it is 0, and so
        // is the weight.
        const float height = std::sqrt(std::max(radius * radius - dot(offset, offset), 0.0F));
        // The lump on top counts the most; mixing in the others keeps the creases soft when a puff fills the screen.
        const float weight = height * std::exp(height * kCreaseSharpness);
        // Offset and height over the radius form the sphere's normal, so this is plain diffuse
        // light.
        shade += dot(Vec3(offset, height) / radius, kToLight) * weight;
        weights += weight;
        top = std::max(top, height);
    }
    return {0.16F + shade / weights * 0.6F + point.y * 0.3F + Falloff(point) * 0.35F,
            smoothstep(0.0F, 0.3F, top) * smoothstep(1.0F, 0.6F, length(point))};
}

Vec2 Star(Vec2 point) {
    // The product is 0 along both axes, which leaves four spikes. At (0.5, 0.5) the exponent is
    // -17.5, so almost nothing remains.
    return {Falloff(point), Falloff(point) * std::exp(-std::abs(point.x * point.y) * 70)};
}

Vec2 Ring(Vec2 point) {
    const float radius = length(point);
    const float inner = smoothstep(0.5F, 0.92F, radius);
    // Coverage peaks at 0.92. It ends sharply outside, while the square makes the inner side fade
    // slowly.
    return {smoothstep(0.75F, 0.92F, radius), smoothstep(0.99F, 0.92F, radius) * inner * inner};
}

// A spinning propeller: three smeared blades, with the core colour at their tips.
Vec2 Blades(Vec2 point) {
    const float radius = length(point);
    // Three ramps from 0 to 1 in a full turn, one for each blade.
    const float smear = glm::fract(std::atan2(point.y, point.x) * 3 / (2 * kPi));
    const float blade = smear * smear * smoothstep(1.0F, 0.9F, smear);
    return {smoothstep(0.8F, 0.86F, radius), smoothstep(0.99F, 0.95F, radius) * (0.35F + 0.65F * blade)};
}

// A torn plate with one lit facet.
Vec2 Shard(Vec2 point) {
    constexpr Vec3 kSides[] = {{0.8F, 0.6F, 0.45F}, {-0.9F, 0.44F, 0.4F}, {-0.3F, -0.95F, 0.5F}, {0.85F, -0.53F, 0.5F}};
    float inside = 1;
    // Each side holds a normal in x and y and its reach in z. The smallest remainder is positive
    // only within all four; at the centre it is 0.4.
    for (const Vec3& side : kSides) inside = std::min(inside, side.z - dot(Vec2(side), point));
    return {glm::step(point.y * 0.3F, point.x), smoothstep(0.0F, 0.06F, inside)};
}

Vec2 Cross(Vec2 point) {
    const Vec2 folded = glm::abs(point);
    // Negative inside the cross, whose arms are 0.2 wide to each side and 0.62 long. At (0.5, 0.1)
    // it is -0.1.
    const float outside = std::max(std::min(folded.x, folded.y) - 0.2F, std::max(folded.x, folded.y) - 0.62F);
    const float solid = smoothstep(0.04F, -0.02F, outside);
    return {smoothstep(0.0F, -0.12F, outside), std::max(solid, Falloff(point) * 0.6F)};
}

Vec2 Swirl(Vec2 point) {
    const float radius = length(point);
    // Four arms, twisted by the radius. A whole number of them meets without a seam where atan2
    // jumps.
    const float arms = 0.5F + 0.5F * std::sin(std::atan2(point.y, point.x) * 4 + radius * 11);
    // Fades out the middle, where the arms crowd together.
    const float strength = arms * arms * smoothstep(0.05F, 0.4F, radius);
    return {strength, smoothstep(0.99F, 0.6F, radius) * strength};
}

}  // namespace

Bitmap PaintEffectShapes() {
    // Must follow the order of Shape, since AddStrip finds a cell by the enum's value.
    constexpr Vec2 (*kPainters[kShapeCount])(Vec2) = {Glow, Puff, Star, Ring, Blades, Shard, Cross, Swirl};
    Bitmap atlas(kCellSize * kShapeCount, kCellSize);
    for (int y = 0; y < atlas.height; ++y) {
        for (int x = 0; x < atlas.width; ++x) {
            // Samples the centres of texels: columns 0 and 127 of a cell lie at about -0.992 and
            // 0.992, an even margin on both sides.
            const Vec2 point = (Vec2(x % kCellSize, y) + 0.5F) * (2.0F / kCellSize) - 1.0F;
            const Vec2 texel = kPainters[x / kCellSize](point);
            atlas.Set(x, y, {texel.x, texel.y, 0, 1});
        }
    }
    return atlas;
}

}  // namespace vantoria
