#pragma once

#include <array>

#include "engine/render/mesh.h"

namespace vantoria {

// What one camera sees in one frame.
struct View {
    View() = default;
    // The height is that of the camera's picture, in pixels.
    View(const Mat4& cameraToWorld, const Mat4& projection, float height);

    bool Sees(const Sphere& sphere) const;
    float DepthOf(Vec3 point) const { return dot(point - eye, forward); }
    // The world size of one pixel at that point. Pixels are those of a picture 720 high, whatever the real size, so
    // that things sized in pixels look the same on every screen.
    float PixelAt(Vec3 point) const { return std::max(DepthOf(point), 0.0F) * nominalPixelSize; }

    Vec3 eye, right, up, forward;
    Mat4 viewProjection;
    float pixelSize = 0;  // The world size of a real pixel at depth 1.
    float nominalPixelSize = 0;
    std::array<Vec4, 6> planes;
};

}  // namespace vantoria
