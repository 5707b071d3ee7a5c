#pragma once

#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/effect_batch.h"

namespace vantoria {

// A ribbon through given points that always faces the camera: a beam or a long tracer.
class LineRenderer : public EffectRenderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    Ink ink;
    float width = 1;
    float minPixels = 4;     // The least width on the screen.
    float startOpacity = 1;  // At the first point; the last is fully opaque.

    static void Describe(Type<LineRenderer>& type);
    void Draw(DrawList& list) override;

    void SetPositionCount(int count) { positions.resize(count); }
    // Adds points when there are too few.
    void SetPosition(int index, Vec3 position);
    // Tints it; alpha fades it.
    void SetColor(Color color) { tint = color; }

private:
    Color tint;
};

// A ribbon that its object leaves behind. It starts afresh whenever it is enabled.
class TrailRenderer : public EffectRenderer {
public:
    float time = 1;  // How long a point lasts.
    Ink ink;
    float opacity = 1;
    float startWidth = 0.2F;
    float endWidth = 0.6F;
    float minPixels = 0;  // The least width on the screen.

    static void Describe(Type<TrailRenderer>& type);
    void Draw(DrawList& list) override;

    void Clear();
    int pointCount() const { return static_cast<int>(live().size()); }

private:
    struct Point {
        Vec3 position;
        float birth = 0;  // On the trail's own clock.
    };

    void OnEnable() override;
    void OnLateUpdate() override;

    float clock() const { return static_cast<float>(Time::time() - epoch); }
    std::span<const Point> live() const { return std::span(points).subspan(first); }
    void DropOldest();

    // Oldest first, from `first` on. A frame touches only the two ends, however long the trail, which matters in a
    // crowd.
    std::vector<Point> points;
    size_t first = 0;
    double epoch = 0;  // Births are counted from when the trail was last cleared, which keeps them exact in a float.
};

}  // namespace vantoria
