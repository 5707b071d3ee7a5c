#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/type.h"

namespace vantoria {
namespace {

// A long line is cut into pieces, so that each sorts and is sized by its own distance.
constexpr float kLongestPiece = 60;
constexpr int kMostPieces = 12;

constexpr int kTrailPointsPerLife = 24;
// An object that moves farther than this between two points was put there, and its trail starts again.
constexpr float kLongestTrailStep = 200;
// Trails fade out this near the camera, which the player's own would otherwise sweep across.
constexpr float kTrailFadeDepth = 12;

}  // namespace

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Inherit<EffectRenderer>();
    type.Field("positions", &LineRenderer::positions);
    type.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    type.Field("ink", &LineRenderer::ink);
    type.Field("width", &LineRenderer::width);
    type.Field("minPixels", &LineRenderer::minPixels);
    type.Field("startOpacity", &LineRenderer::startOpacity);
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index >= std::ssize(positions)) SetPositionCount(index + 1);
    positions.at(index) = position;
}

void LineRenderer::Draw(DrawList& list) {
    const Vec4 shade = Vec4(tint.rgb(), 1) * (Clamp01(tint.a) * gain());
    if (shade.a <= 0) return;
    const Ink tinted{ink.core * shade, ink.edge * shade};
    const Mat4 matrix = useWorldSpace ? Mat4(1) : object().drawnMatrix();
    EffectBatch& batch = list.effects();
    for (size_t i = 1; i < positions.size(); ++i) {
        const Vec3 from = matrix * Vec4(positions[i - 1], 1);
        const Vec3 along = Vec3(matrix * Vec4(positions[i], 1)) - from;
        const int pieces = std::clamp(static_cast<int>(length(along) / kLongestPiece), 1, kMostPieces);
        auto section = [&](int piece) {
            const float share = static_cast<float>(piece) / static_cast<float>(pieces);
            const float progress = (static_cast<float>(i - 1) + share) / static_cast<float>(positions.size() - 1);
            const Vec3 point = from + along * share;
            return EffectBatch::Section{point, batch.Across(point, along, width / 2, minPixels / 2),
                                        tinted * Lerp(startOpacity, 1, progress)};
        };
        for (int piece = 0; piece < pieces; ++piece) batch.AddStrip(Shape::Glow, section(piece), section(piece + 1));
    }
}

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Inherit<EffectRenderer>();
    type.Field("time", &TrailRenderer::time);
    type.Field("ink", &TrailRenderer::ink);
    type.Field("opacity", &TrailRenderer::opacity);
    type.Field("startWidth", &TrailRenderer::startWidth);
    type.Field("endWidth", &TrailRenderer::endWidth);
    type.Field("minPixels", &TrailRenderer::minPixels);
}

void TrailRenderer::OnEnable() {
    EffectRenderer::OnEnable();
    points.reserve(kTrailPointsPerLife * 2);
    Clear();
}

void TrailRenderer::Clear() {
    points.clear();
    first = 0;
    epoch = Time::time();
}

// The dropped points are only passed over, and moved out of the way once there are many.
void TrailRenderer::DropOldest() {
    if (++first < kTrailPointsPerLife) return;
    points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(first));
    first = 0;
}

// The newest point rides on the object, and is left behind each time the one before it is old enough.
void TrailRenderer::OnLateUpdate() {
    const Vec3 position = object().drawnPose().position;
    if (!live().empty() && distance(points.back().position, position) > kLongestTrailStep) Clear();
    const float now = clock();
    while (live().size() > 1 && now - points[first + 1].birth >= time) DropOldest();

    const bool headMovesOn =
        live().size() > 1 && now - points.end()[-2].birth - Time::deltaTime() < time / kTrailPointsPerLife;
    if (headMovesOn) points.pop_back();
    points.push_back({position, now});
}

void TrailRenderer::Draw(DrawList& list) {
    const std::span<const Point> trail = live();
    if (trail.size() < 2) return;
    const View& view = list.view();
    EffectBatch& batch = list.effects();
    const float now = clock();
    EffectBatch::Section previous;
    for (size_t i = 0; i < trail.size(); ++i) {
        const Point& point = trail[i];
        const Vec3 along = trail[std::min(i + 1, trail.size() - 1)].position - trail[i > 0 ? i - 1 : 0].position;
        const float progress = Clamp01((now - point.birth) / time);
        const float fade = i == 0 ? 0 : (1 - progress) * Clamp01(view.DepthOf(point.position) / kTrailFadeDepth);
        const float halfWidth = Lerp(startWidth, endWidth, progress) / 2;
        const EffectBatch::Section section{point.position,
                                           batch.Across(point.position, along, halfWidth, minPixels / 2),
                                           ink * std::min(opacity * fade * gain(), 1.0F)};
        if (i > 0 && view.Sees({point.position, length(along) + halfWidth})) {
            batch.AddStrip(Shape::Glow, previous, section);
        }
        previous = section;
    }
}

}  // namespace vantoria
