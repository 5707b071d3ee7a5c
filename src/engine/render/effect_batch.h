#pragma once

#include <span>
#include <vector>

#include "engine/render/view.h"

namespace vantoria {

// The pictures that effects are made of.
enum class Shape { Glow, Puff, Star, Ring, Blades, Shard, Cross, Swirl };
inline constexpr int kShapeCount = 8;

// A shape is painted from its edge colour to its core colour. Both are premultiplied: alpha is how much of the
// background they hide, so 0 only adds light. Pure light washes out by day, so even fire hides most of it.
struct Ink {
    Vec4 core{1};
    Vec4 edge{1};

    Ink operator*(float opacity) const { return {core * opacity, edge * opacity}; }
};

Ink Lerp(const Ink& from, const Ink& to, float t);

// Two colours, core and edge, or one for both. Their alpha is read as described above.
void ReadValue(const Json& json, Ink& ink);

// The quads of all effects in a view. They are sorted from far to near and drawn in one call.
class EffectBatch {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Ink ink;
    };
    // A cut across a streak or a ribbon. The row says which line of the shape lies there, from 0 to 1.
    struct Section {
        Vec3 center;
        Vec3 halfWidth;
        Ink ink;
        float row = 0.5F;
    };

    void Begin(const View& view);

    // Faces the camera, turned by an angle in radians. The lead sorts it as if it were that much nearer.
    void AddSprite(Shape shape, const Ink& ink, Vec3 center, float radius, float angle = 0, float lead = 0);
    // Spans two half axes of the world.
    void AddPlate(Shape shape, const Ink& ink, Vec3 center, Vec3 halfWidth, Vec3 halfHeight, float lead = 0);
    // Brightest near its head, and never thinner than that many pixels to each side.
    void AddStreak(const Ink& ink, Vec3 tail, Vec3 head, float halfWidth, float minPixels, float lead = 0);
    void AddStrip(Shape shape, const Section& from, const Section& to, float lead = 0);

    // The half width, square to a line and to the line of sight, of a ribbon through that point.
    Vec3 Across(Vec3 point, Vec3 along, float halfWidth, float minPixels) const;

    // Four corners a quad, the farthest quad first.
    std::span<const Corner> Sorted();

private:
    struct Quad {
        Corner corners[4];
    };

    View view;
    std::vector<Quad> quads;
    std::vector<uint64_t> order;
    std::vector<Corner> sorted;
};

}  // namespace vantoria
