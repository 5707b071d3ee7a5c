#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/draw/atlas.h"
#include "engine/ui/placement.h"

namespace vantoria {

// Collects the triangles of a frame's interface. Masks and partial fills cut the geometry itself, so that everything
// goes out in one draw call and no pixel is shaded only to be thrown away.
class UiPainter {
public:
    // A corner of a polygon, in the units of the element being painted. The colour is premultiplied.
    struct Corner {
        Vec2 point{0};
        Vec4 color{0};
        Vec2 texel = Atlas::kWhiteTexel;
    };
    struct Vertex {
        Vec2 pixel;
        Vec2 texel;
        std::array<uint8_t, 4> color;
    };
    // The points p for which dot(p, normal) >= offset.
    struct HalfPlane {
        Vec2 normal{0};
        float offset = 0;
    };

    static Vec4 Premultiplied(Color color) { return {color.rgb() * color.a, color.a}; }

    void Clear();

    // Starts on an element. `tint` is premultiplied, and `clip` is in pixels.
    void Begin(const Placement& placement, float canvasScale, const Rect& clip, Vec4 tint);
    // Keep only a part of what the element paints from here on. Angles are degrees, clockwise from the top.
    void KeepSide(HalfPlane side);
    void KeepSector(Vec2 center, float fromAngle, float toAngle);

    void Convex(std::span<const Corner> polygon);
    void Quad(const Rect& rect, Vec2 topLeftTexel, Vec2 bottomRightTexel, Vec4 color);

    // The nearest point or length that lies on whole pixels, where the element stands upright and at its own size.
    Vec2 Snap(Vec2 point) const;
    Rect Snap(const Rect& rect) const;
    float SnapLength(float length) const;

    // Pixels to a unit of the element: as laid out, and with the scale of its transform and its parents'.
    float canvasScale() const { return canvasScale_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The same in steps, for choosing how finely to keep a picture: a tween of the scale passes only a few of them.
    float detailScale() const;
    bool snaps() const { return snaps_; }

    Atlas& atlas() { return atlas_; }
    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const uint32_t> indices() const { return indices_; }

private:
    void Cut(HalfPlane side);
    void Emit();

    Placement placement;
    Rect clip;
    Vec4 tint{1};
    float canvasScale_ = 1, pixelsPerUnit_ = 1;
    bool snaps_ = false;
    // What is kept: nothing listed means all. A sector wider than half a turn takes two wedges.
    std::vector<std::array<HalfPlane, 2>> wedges;

    Atlas atlas_;
    std::vector<Corner> work, spare;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace vantoria
