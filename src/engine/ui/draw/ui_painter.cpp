/*
 * Turns convex polygons in an element's own units into textured triangles in pixels, cutting away
 * what a mask, a partial fill or the clip rectangle hides. Clear empties the collection, Begin
 * sets up one element and forgets the wedges of the last, and Convex and Quad then add to the
 * shared vertex and index lists. A polygon passes from Convex through Cut to Emit in `work`, with
 * `spare` as the second buffer.
 */
#include "engine/ui/draw/ui_painter.h"

#include <algorithm>
#include <cmath>

namespace vantoria {
namespace {

constexpr float kHalfTurn = 180;

// The side that lies clockwise of a ray from the centre.
UiPainter::HalfPlane ClockwiseOf(Vec2 center, float angle) {
    // Up is 0 degrees, so 0 gives the normal (1, 0), the right half, and 90 gives (0, -1), the
    // lower half.
    const Vec2 normal{std::cos(glm::radians(angle)), -std::sin(glm::radians(angle))};
    return {normal, glm::dot(center, normal)};
}

std::array<uint8_t, 4> ToBytes(Vec4 color) {
    const Vec4 scaled = glm::clamp(color, 0.0F, 1.0F) * 255.0F + 0.5F;
    return {uint8_t(scaled.r), uint8_t(scaled.g), uint8_t(scaled.b), uint8_t(scaled.a)};
}

}  // namespace

void UiPainter::Clear() {
    vertices_.clear();
    indices_.clear();
}

void UiPainter::Begin(const Placement& newPlacement, float canvasScale, const Rect& newClip, Vec4 newTint) {
    placement = newPlacement;
    clip = newClip;
    tint = newTint;
    canvasScale_ = canvasScale;
    pixelsPerUnit_ = std::sqrt(std::abs(placement.area()));
    snaps_ = placement.isUpright() && placement.right.x == canvasScale && placement.up.y == canvasScale;
    wedges.clear();
}

float UiPainter::detailScale() const {
    if (snaps_) return canvasScale_;
    // Rounds the scale to powers of the square root of two: 1.3 times the laid-out size counts as
    // 1.41, and 1.1 times as 1.
    return canvasScale_ * std::exp2(std::round(2 * std::log2(pixelsPerUnit_ / canvasScale_)) / 2);
}

void UiPainter::KeepSide(HalfPlane side) {
    wedges.push_back({side, side});
}

void UiPainter::KeepSector(Vec2 center, float fromAngle, float toAngle) {
    for (float start = fromAngle; start < toAngle; start += kHalfTurn) {
        const float end = std::min(start + kHalfTurn, toAngle);
        // The second side is the counterclockwise one of the end ray. Two such sides can bound at
        // most half a turn, so 0 to 270 becomes 0 to 180 and 180 to 270.
        wedges.push_back({ClockwiseOf(center, start), ClockwiseOf(center, end + kHalfTurn)});
    }
}

Vec2 UiPainter::Snap(Vec2 point) const {
    return snaps_ ? placement.Undo(glm::floor(placement.Apply(point) + 0.5F)) : point;
}

// A thin rule keeps its thickness wherever it lies, and never vanishes between two pixels.
Rect UiPainter::Snap(const Rect& rect) const {
    constexpr float kThinPixels = 8;
    const Vec2 min = Snap(rect.min());
    Vec2 max = Snap(rect.max());
    for (int axis = 0; axis < 2; ++axis) {
        const float length = rect.size()[axis];
        // Rounding both edges would make a rule of 1.4 pixels 1 pixel high at y 0, but 2 at y 0.3.
        if (length * canvasScale_ < kThinPixels) max[axis] = min[axis] + SnapLength(length);
    }
    return RectBetween(min, max);
}

float UiPainter::SnapLength(float length) const {
    if (!snaps_ || length <= 0) return length;
    return std::max(1.0F, std::round(length * canvasScale_)) / canvasScale_;
}

void UiPainter::Quad(const Rect& rect, Vec2 topLeftTexel, Vec2 bottomRightTexel, Vec4 color) {
    const Corner corners[] = {
        {rect.min(), color, {topLeftTexel.x, bottomRightTexel.y}},
        {{rect.x, rect.max().y}, color, topLeftTexel},
        {rect.max(), color, {bottomRightTexel.x, topLeftTexel.y}},
        {{rect.max().x, rect.y}, color, bottomRightTexel},
    };
    Convex(corners);
}

void UiPainter::Convex(std::span<const Corner> polygon) {
    if (wedges.empty()) {
        work.assign(polygon.begin(), polygon.end());
        Emit();
    }
    for (const auto& wedge : wedges) {
        work.assign(polygon.begin(), polygon.end());
        for (const HalfPlane& side : wedge) Cut(side);
        Emit();
    }
}

void UiPainter::Cut(HalfPlane side) {
    spare.clear();
    for (size_t i = 0; i < work.size(); ++i) {
        const Corner& a = work[i];
        const Corner& b = work[(i + 1) % work.size()];
        const float depthA = glm::dot(a.point, side.normal) - side.offset;
        const float depthB = glm::dot(b.point, side.normal) - side.offset;
        if (depthA >= 0) spare.push_back(a);
        if ((depthA >= 0) == (depthB >= 0)) continue;
        // The signs differ here, so the divisor is not zero; depths 3 and -1 cut at 0.75 of the
        // way.
        const float t = depthA / (depthA - depthB);
        spare.push_back({glm::mix(a.point, b.point, t), glm::mix(a.color, b.color, t), glm::mix(a.texel, b.texel, t)});
    }
    work.swap(spare);
}

void UiPainter::Emit() {
    bool inside = true;
    for (Corner& corner : work) {
        // From here on `work` is in pixels, as `clip` is, so the wedges had to be cut before.
        corner.point = placement.Apply(corner.point);
        inside = inside && clip.Contains(corner.point);
    }
    if (!inside) {
        Cut({{1, 0}, clip.x});
        Cut({{0, 1}, clip.y});
        Cut({{-1, 0}, -clip.max().x});
        Cut({{0, -1}, -clip.max().y});
    }
    // Also keeps `size() - 1` below from wrapping round on an empty polygon.
    if (work.size() < 3) return;

    const auto first = uint32_t(vertices_.size());
    for (const Corner& corner : work) vertices_.push_back({corner.point, corner.texel, ToBytes(corner.color * tint)});
    // Zigzagging from one end to the other gives fatter triangles than a fan, and those rasterise faster.
    uint32_t low = first, high = first + work.size() - 1;
    // Five corners give (0, 4, 1), (1, 4, 3) and (1, 3, 2), which wind the same way.
    for (bool fromLow = true; high - low >= 2; fromLow = !fromLow) {
        indices_.push_back(low);
        indices_.push_back(high);
        indices_.push_back(fromLow ? ++low : --high);
    }
}

}  // namespace vantoria
