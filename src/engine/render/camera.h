#pragma once

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace vantoria {

// Looks along its object's forward. Cameras draw in rising order of depth, so the highest one is the one seen.
class Camera : public Component {
public:
    float depth = 0;
    float fieldOfView = 50;  // Vertical.
    float nearClip = 3;
    float farClip = 30000;
    Rect viewport{0, 0, 1, 1};  // In parts of the screen.
    Color backgroundColor = kBlack;
    bool main = false;

    static void Describe(Type<Camera>& type);

    // The first enabled camera marked as main; without one, the first enabled camera.
    static Ref<Camera> Main();

    // All of these work from the camera's pose as it is drawn, so give them drawn positions too. The z of a projected
    // point is its distance ahead of the camera; when that is negative, x and y come out mirrored.
    Vec3 WorldToScreen(Vec3 point) const;    // Pixels from the bottom left of the window.
    Vec3 WorldToViewport(Vec3 point) const;  // 0 to 1 across the viewport.

    Rect pixelRect() const;
    // For a picture of that size in pixels.
    View ViewFor(Vec2 size) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    // How far right and up the viewport reaches at distance 1.
    Vec2 HalfExtent() const;
};

}  // namespace vantoria
