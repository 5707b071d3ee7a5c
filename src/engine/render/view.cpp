/*
 * Derives from a camera's matrices what drawing needs: its axes, pixel sizes and the six planes
 * that Sees tests against.
 */
#include "engine/render/view.h"

namespace vantoria {

constexpr float kNominalHeight = 720;

View::View(const Mat4& cameraToWorld, const Mat4& projection, float height)
    : eye(cameraToWorld[3]),
      right(cameraToWorld[0]),
      up(cameraToWorld[1]),
      forward(cameraToWorld[2]),
      viewProjection(projection * inverse(cameraToWorld)),
      pixelSize(2 / (projection[1][1] * height)),
      nominalPixelSize(2 / (projection[1][1] * kNominalHeight)) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside while -w <= x <= w, so w + x and w - x are both at least 0.
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
    // Unit normals make the dot product a distance, comparable with a radius.
    for (Vec4& plane : planes) plane /= length(Vec3(plane));
}

bool View::Sees(const Sphere& sphere) const {
    const Vec4 center(sphere.center, 1);
    return std::ranges::all_of(planes, [&](const Vec4& plane) { return dot(plane, center) >= -sphere.radius; });
}

}  // namespace vantoria
