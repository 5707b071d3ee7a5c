/*
 * Turns pointer input and passing time into two angles, from which CameraPose places the camera
 * about the plane and aims it just above the plane's position.
 */
#include "lobby/hub/orbit.h"

#include <algorithm>

#include "engine/device/input.h"
#include "engine/ui/ui_system.h"

namespace vantoria {
namespace {

constexpr float kDragSpeed = 10;
constexpr float kIdleDegreesPerSecond = 1;
constexpr float kHighestAngle = -20, kLowestAngle = 10;
constexpr Vec3 kOffset{0, 4.5F, 21};
constexpr float kOffsetScale = 0.7F;
constexpr Vec3 kFocus{0, 0.5F, 0};

}  // namespace

void Orbit::Update(float dt) {
    const Input& input = Input::Get();
    if (input.isPointerDown()) {
        // Decided at the press alone, so a drag that began on the interface never turns the
        // camera, even after leaving it.
        canDrag = !UiSystem::Get().IsOverInterface(input.pointerPosition());
        lastMosuePos = input.pointerPosition();
    } else if (input.isPointerHeld() && canDrag) {
        // Five pixels in a frame of 0.02 s give 5 * 0.02 * 10 = 1 degree.
        const Vec2 turn = (input.pointerPosition() - lastMosuePos) * dt * kDragSpeed;
        camAngX = std::clamp(camAngX + turn.y, kHighestAngle, kLowestAngle);
        camAngY += turn.x;
        lastMosuePos = input.pointerPosition();
    } else if (input.isPointerUp()) {
        canDrag = false;
    }
    // Runs during a drag too.
    camAngY += dt * kIdleDegreesPerSecond;
}

Pose Orbit::CameraPose(const Pose& plane) const {
    const Vec3 eye = plane.position + plane.rotation * Euler({camAngX, camAngY, 0}) * kOffset * kOffsetScale;
    return {eye, LookRotation(plane.position + kFocus - eye, kUp)};
}

}  // namespace vantoria
