/*
 * Reads a shape from JSON and paints it as coloured convex polygons. Paint snaps the rectangle,
 * ShapeMesh lays bands between nested loops and fills the innermost, and the cell lines go on top.
 * ShapeMesh keeps just two loops, the latest and the one before it. Bands join corners by index,
 * so the loops of one shape must have equally many corners in the same order.
 */
#include "engine/ui/ui_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/error.h"
#include "engine/core/json_values.h"
#include "engine/ui/draw/ui_painter.h"

namespace vantoria {
namespace {

constexpr int kMostCornerSteps = 24;
// A rounded corner is cut into chords that stray from its arc by no more than this many pixels, which the pixel-wide
// band that smooths its edge hides. Each chord costs the bands a quad apiece.
constexpr float kWidestChordGap = 0.35F;
// When the sides and the slanted edge all move in by the same distance, the cut shrinks by about
// 0.586 of it: a chamfer of 10 at an inset of 5 becomes about 7.07.
constexpr float kChamferLossPerInset = 2 - std::numbers::sqrt2_v<float>;

// One loop around a shape, with the colour at each of its corners.
struct Loop {
    // Enough for four rounded corners of the most steps, each with one point more than it has
    // steps.
    std::array<UiPainter::Corner, 4 * (kMostCornerSteps + 1)> corners;
    size_t count = 0;

    void Add(Vec2 point) { corners[count++].point = point; }
    std::span<UiPainter::Corner> all() { return {corners.data(), count}; }
};

int CornerStepsFor(float radiusInPixels) {
    // Returns before the division below can meet a radius of 0.
    if (radiusInPixels <= kWidestChordGap) return 2;
    // A chord over the angle a strays from its arc by r * (1 - cos(a / 2)), solved here for a. A
    // radius of 10 pixels allows about 0.53 radians, so a quarter circle takes 3 steps.
    const float widestStep = 2 * std::acos(1 - kWidestChordGap / radiusInPixels);
    return std::clamp(int(std::ceil(kPi / 2 / widestStep)), 2, kMostCornerSteps);
}

// Paints a shape as nested loops. Wherever the colour changes, two loops lie a pixel apart, which smooths the step.
class ShapeMesh {
public:
    ShapeMesh(const UiShape& shape, UiPainter& painter, const Rect& rect)
        : shape(shape),
          painter(painter),
          rect(rect),
          halfSide(std::min(rect.size().x, rect.size().y) / 2),
          radius(std::min(shape.radius, halfSide)),
          cornerSteps(CornerStepsFor(radius * painter.pixelsPerUnit())) {}

    void Paint() {
        const float halfPixel = 0.5F / painter.pixelsPerUnit();
        // With two or more cells the edge colour draws the lines between them instead of a border.
        const bool hasEdge = shape.edge.a > 0 && shape.edgeWidth > 0 && shape.cells < 2;
        // Straight sides on whole pixels are sharp already, and a smoothing band would only blur
        // them.
        const bool liesOnPixels = painter.snaps() && shape.chamfer <= 0 && radius <= 0;
        if (liesOnPixels && !hasEdge) {
            Trace(0, Coat::Fill);
        } else {
            // The fade runs from half a pixel outside the outline to half a pixel inside, so the
            // shape keeps its apparent size.
            Trace(-halfPixel, Coat::Nothing);
            BandTo(halfPixel, hasEdge ? Coat::Edge : Coat::Fill);
        }
        if (hasEdge) {
            // At least one pixel wide, so that the inner loops do not cross the outer ones. An
            // edge of 3 with a half pixel of 0.5 puts the loops at -0.5, 0.5, 2.5 and 3.5.
            const float width = std::max(painter.SnapLength(shape.edgeWidth), 2 * halfPixel);
            // For an edge one pixel wide this band would have no area; 2.01 instead of 2 allows
            // for rounding.
            if (width > 2.01F * halfPixel) BandTo(width - halfPixel, Coat::Edge);
            BandTo(width + halfPixel, Coat::Fill);
        }
        if (shape.fillFrom.a > 0 || shape.fillTo.a > 0) painter.Convex(loop().all());
    }

private:
    enum class Coat { Nothing, Edge, Fill };

    Loop& loop() { return loops[current]; }

    void Trace(float inset, Coat coat) {
        // Keeps the loop from turning inside out in a small rectangle.
        inset = std::min(inset, halfSide);
        const Rect inner = RectBetween(rect.min() + inset, rect.max() - inset);
        loop().count = 0;
        // Tests the shape's own radius, not the inset one, so a loop whose corners have shrunk to
        // 0 still has as many points as its neighbour.
        if (radius > 0) {
            TraceRounded(inner, std::max(radius - inset, 0.0F));
        } else {
            TraceChamfered(inner, std::max(std::min(shape.chamfer, halfSide) - inset * kChamferLossPerInset, 0.0F));
        }
        for (UiPainter::Corner& corner : loop().all()) corner.color = ColorAt(corner.point, coat);
    }

    void TraceChamfered(const Rect& box, float cut) {
        // Taken from the shape for the same reason: a cut that has shrunk to 0 still adds its
        // corners. Only the top left and bottom right are cut.
        const bool isCut = shape.chamfer > 0;
        loop().Add(box.min());
        if (isCut) loop().Add({box.x, box.max().y - cut});
        loop().Add({box.x + (isCut ? cut : 0), box.max().y});
        loop().Add(box.max());
        if (isCut) loop().Add({box.max().x, box.y + cut});
        loop().Add({box.max().x - (isCut ? cut : 0), box.y});
    }

    void TraceRounded(const Rect& box, float cornerRadius) {
        const Vec2 low = box.min() + cornerRadius, high = box.max() - cornerRadius;
        const float step = kPi / 2 / cornerSteps;
        const Vec2 turn{std::cos(step), std::sin(step)};
        Vec2 spoke{0, cornerRadius};
        for (const Vec2& center : {high, Vec2{high.x, low.y}, low, Vec2{low.x, high.y}}) {
            loop().Add(center + spoke);
            for (int i = 0; i < cornerSteps; ++i) {
                // Turns the spoke clockwise by one step without further sines. After a full corner
                // it points where the next one starts.
                spoke = {spoke.x * turn.x + spoke.y * turn.y, spoke.y * turn.x - spoke.x * turn.y};
                loop().Add(center + spoke);
            }
        }
    }

    Vec4 ColorAt(Vec2 point, Coat coat) const {
        if (coat == Coat::Nothing) return Vec4{0};
        // Measured over the whole rectangle, so the gradient runs on evenly through the loops. The
        // outermost loop lies outside it, hence the clamp.
        const Vec2 share = glm::clamp((point - rect.min()) / rect.size(), 0.0F, 1.0F);
        // Mixed after premultiplying, so a transparent end adds no tint. `fillFrom` is at the top,
        // or at the left when sideways.
        const Vec4 fill = glm::mix(UiPainter::Premultiplied(shape.fillFrom), UiPainter::Premultiplied(shape.fillTo),
                                   shape.sideways ? share.x : 1 - share.y);
        // Lays the edge over the fill: an edge with an alpha of 0.25 lets 0.75 of the fill
        // through.
        return coat == Coat::Fill ? fill : UiPainter::Premultiplied(shape.edge) + fill * (1 - shape.edge.a);
    }

    void BandTo(float inset, Coat coat) {
        // Bound before `current` flips, so it still means the previous loop while Trace overwrites
        // the older one.
        const Loop& outer = loop();
        current = 1 - current;
        Trace(inset, coat);
        const Loop& inner = loop();
        for (size_t i = 0; i < inner.count; ++i) {
            const size_t next = (i + 1) % inner.count;
            const UiPainter::Corner quad[] = {outer.corners[i], outer.corners[next], inner.corners[next],
                                              inner.corners[i]};
            painter.Convex(quad);
        }
    }

    const UiShape& shape;
    UiPainter& painter;
    const Rect rect;
    // Members are initialised in the order of declaration: `radius` needs `halfSide`, and
    // `cornerSteps` needs `radius`.
    const float halfSide, radius;
    const int cornerSteps;
    Loop loops[2];
    int current = 0;
};

void PaintCellLines(const UiShape& shape, UiPainter& painter, const Rect& rect) {
    for (int i = 1; i < shape.cells; ++i) {
        const float left = rect.x + rect.size().x * i / shape.cells - shape.edgeWidth / 2;
        const Rect line = painter.Snap(Rect{left, rect.y, shape.edgeWidth, rect.height});
        painter.Quad(line, Atlas::kWhiteTexel, Atlas::kWhiteTexel, UiPainter::Premultiplied(shape.edge));
    }
}

}  // namespace

void ReadValue(const Json& json, UiShape& shape) {
    // Keys that are absent get their defaults, not what the shape held before.
    shape = {};
    for (const auto& [key, value] : json.AsObject()) {
        if (key == "fill") {
            const bool isGradient = value.IsArray() && value.size() == 2;
            ReadValue(isGradient ? value.AsArray()[0] : value, shape.fillFrom);
            ReadValue(isGradient ? value.AsArray()[1] : value, shape.fillTo);
        } else if (key == "radius") {
            // ShapeMesh caps the radius at half the shorter side, so the largest float gives fully
            // round ends.
            shape.radius = value == Json("round") ? std::numeric_limits<float>::max() : value.AsFloat();
        } else if (key == "chamfer") {
            ReadValue(value, shape.chamfer);
        } else if (key == "sideways") {
            ReadValue(value, shape.sideways);
        } else if (key == "edge") {
            ReadValue(value, shape.edge);
        } else if (key == "edgeWidth") {
            ReadValue(value, shape.edgeWidth);
        } else if (key == "cells") {
            ReadValue(value, shape.cells);
        } else {
            throw Error("a shape has no \"{}\"", key);
        }
    }
}

void UiShape::Paint(UiPainter& painter, const Rect& rect) const {
    const Rect snapped = painter.Snap(rect);
    // Tested after snapping, as ColorAt divides by the snapped size.
    if (snapped.size().x <= 0 || snapped.size().y <= 0) return;
    ShapeMesh(*this, painter, snapped).Paint();
    PaintCellLines(*this, painter, snapped);
}

}  // namespace vantoria
