/*
 * Keeps the renderer's list of cameras in step with those enabled, and projects points from the
 * world to the viewport and on to the screen. The projection is worked out directly from the drawn
 * pose and the viewport's shape in pixels. ViewFor takes its shape from the given size instead, so
 * both agree only when the proportions match.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/device/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/type.h"

namespace vantoria {

// Keeps the projection of a point level with the camera finite.
constexpr float kLeastDepth = 1e-4F;

void Camera::Describe(Type<Camera>& type) {
    type.Field("depth", &Camera::depth);
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("nearClip", &Camera::nearClip);
    type.Field("farClip", &Camera::farClip);
    type.Field("viewport", &Camera::viewport);
    type.Field("backgroundColor", &Camera::backgroundColor);
    type.Field("main", &Camera::main);
}

Ref<Camera> Camera::Main() {
    const std::vector<Camera*>& cameras = Renderer::Get().cameras;
    const auto marked = std::ranges::find_if(cameras, &Camera::main);
    if (marked != cameras.end()) return *marked;
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
    Renderer::Get().cameras.push_back(this);
}

void Camera::OnDisable() {
    // The others keep their order, so the fallback in Main moves on to the next in the list.
    std::erase(Renderer::Get().cameras, this);
}

Rect Camera::pixelRect() const {
    const Vec2 size = Screen::Get().size();
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

Vec2 Camera::HalfExtent() const {
    // At least a pixel each way, so that an empty viewport causes no division by zero.
    const Vec2 size = glm::max(pixelRect().size(), 1.0F);
    // A field of view of 90 degrees in 1600 by 800 pixels gives (2, 1).
    return Vec2(size.x / size.y, 1) * std::tan(radians(fieldOfView) / 2);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Pose& pose = object().drawnPose();
    const Vec3 seen = inverse(pose.rotation) * (point - pose.position);
    // Only the divisor is adjusted; the z that is returned stays exact.
    const float divisor = std::abs(seen.z) < kLeastDepth ? kLeastDepth : seen.z;
    return {Vec2(seen) / (HalfExtent() * divisor) / 2.0F + 0.5F, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 inViewport = WorldToViewport(point);
    const Rect rect = pixelRect();
    return {rect.min() + Vec2(inViewport) * rect.size(), inViewport.z};
}

View Camera::ViewFor(Vec2 size) const {
    const Pose& pose = object().drawnPose();
    return {Compose(pose.position, pose.rotation, Vec3(1)),
            glm::perspective(radians(fieldOfView), size.x / size.y, nearClip, farClip), size.y};
}

}  // namespace vantoria
