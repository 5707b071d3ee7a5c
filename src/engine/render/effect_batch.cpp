/*
 * Collects the quads of effects for one view and returns their corners sorted by distance.
 * Sprites, plates and streaks all end in AddStrip, which stores a quad along with a key that holds
 * its index. Begin must come first, because culling, facing and distance all use its view. Sorting
 * moves only the small keys, and the corners are copied once at the end.
 */
#include "engine/render/effect_batch.h"

#include <bit>

#include "engine/core/error.h"
#include "engine/core/json_values.h"

namespace vantoria {
namespace {

// Where along a streak, from tail to head, it is brightest.
constexpr float kStreakPeak = 0.8F;
constexpr float kStreakPeakGain = 1.3F;

// Sorts far before near, and equals in the order they were added, so that layers keep their order from frame to frame.
uint64_t SortKey(float distance, size_t index) {
    // A lead can push the distance below zero: 5 with a lead of 20 is -15, which becomes 985 here
    // and still sorts correctly.
    constexpr float kLargestLead = 1000;
    // The bits of floats that are not negative rise with their value, so they compare as integers.
    // Inverting them puts the farthest first.
    const auto bits = std::bit_cast<uint32_t>(std::max(distance + kLargestLead, 0.0F));
    return uint64_t{~bits} << 32 | index;
}

}  // namespace

Ink Lerp(const Ink& from, const Ink& to, float t) {
    return {glm::mix(from.core, to.core, t), glm::mix(from.edge, to.edge, t)};
}

void ReadValue(const Json& json, Ink& ink) {
    if (json.IsArray() && json.size() != 2) throw Error("expected a colour, or a core and an edge colour");
    Color core, edge;
    ReadValue(json.IsArray() ? json.AsArray()[0] : json, core);
    ReadValue(json.IsArray() ? json.AsArray()[1] : json, edge);
    // Assigned only when both colours have been read, so an error leaves the ink as it was.
    ink = {core.rgba(), edge.rgba()};
}

void EffectBatch::Begin(const View& newView) {
    view = newView;
    quads.clear();
    order.clear();
}

void EffectBatch::AddSprite(Shape shape, const Ink& ink, Vec3 center, float radius, float angle, float lead) {
    if (!view.Sees({center, radius})) return;
    // At angle 0 the half axes are the camera's right and up; a quarter turn makes them up and
    // left.
    const float cosine = std::cos(angle) * radius;
    const float sine = std::sin(angle) * radius;
    AddPlate(shape, ink, center, view.right * cosine + view.up * sine, view.up * cosine - view.right * sine, lead);
}

void EffectBatch::AddPlate(Shape shape, const Ink& ink, Vec3 center, Vec3 halfWidth, Vec3 halfHeight, float lead) {
    AddStrip(shape, {center - halfHeight, halfWidth, ink, 0}, {center + halfHeight, halfWidth, ink, 1}, lead);
}

void EffectBatch::AddStreak(const Ink& ink, Vec3 tail, Vec3 head, float halfWidth, float minPixels, float lead) {
    const Vec3 along = head - tail;
    // A sphere around the head that reaches back past the tail.
    if (!view.Sees({head, length(along) + halfWidth})) return;
    auto section = [&](Vec3 point, float gain, float row) {
        return Section{point, Across(point, along, halfWidth, minPixels), ink * gain, row};
    };
    // Two strips meet here. A streak from 0 to 10 peaks at 8, where row 0.5 crosses the middle of
    // the glow.
    const Section peak = section(tail + along * kStreakPeak, kStreakPeakGain, 0.5F);
    AddStrip(Shape::Glow, section(tail, 1, 0.1F), peak, lead);
    AddStrip(Shape::Glow, peak, section(head, 1, 1), lead);
}

void EffectBatch::AddStrip(Shape shape, const Section& from, const Section& to, float lead) {
    // Shapes lie side by side in the texture: number 2 of 8 spans 0.25 to 0.375.
    const float left = static_cast<float>(shape) / kShapeCount;
    const float right = left + 1.0F / kShapeCount;
    // The key goes in before its quad, while the size still equals the index the quad will get.
    order.push_back(SortKey(distance((from.center + to.center) / 2.0F, view.eye) - lead, quads.size()));
    quads.push_back({{{from.center - from.halfWidth, {left, from.row}, from.ink},
                      {from.center + from.halfWidth, {right, from.row}, from.ink},
                      {to.center + to.halfWidth, {right, to.row}, to.ink},
                      {to.center - to.halfWidth, {left, to.row}, to.ink}}});
}

Vec3 EffectBatch::Across(Vec3 point, Vec3 along, float halfWidth, float minPixels) const {
    return Normalized(cross(along, point - view.eye)) * std::max(halfWidth, view.PixelAt(point) * minPixels);
}

std::span<const EffectBatch::Corner> EffectBatch::Sorted() {
    std::ranges::sort(order);
    sorted.clear();
    for (uint64_t key : order) {
        // The cast drops the distance in the upper half and leaves the index.
        const Quad& quad = quads[static_cast<uint32_t>(key)];
        sorted.insert(sorted.end(), std::begin(quad.corners), std::end(quad.corners));
    }
    return sorted;
}

}  // namespace vantoria
