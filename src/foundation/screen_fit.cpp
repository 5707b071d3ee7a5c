/*
 * Fits content to the device's screen. One component anchors a panel to the safe area and checks
 * at each update whether that area or the screen size has changed; the other narrows a camera's
 * viewport once, at creation.
 */
#include "foundation/screen_fit.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"

namespace vantoria {

void SafeArea::Describe(Type<SafeArea>& type) {
    type.Field("useLeft", &SafeArea::useLeft);
    type.Field("useBottom", &SafeArea::useBottom);
    type.Field("useRight", &SafeArea::useRight);
    type.Field("useTop", &SafeArea::useTop);
}

Rect SafeArea::GetSafeArea() const {
    return Screen::Get().safeArea();
}

void SafeArea::Refresh() {
    if (GetSafeArea() != lastSafeArea || Screen::Get().size() != lastScreenSize) ApplySafeArea(GetSafeArea());
}

void SafeArea::ApplySafeArea(Rect area) {
    // A later call replaces one that is still waiting, so the newest area is applied.
    StopRoutines();
    Run(Apply(area));
}

Routine SafeArea::Apply(Rect area) {
    // The first run does not wait; later ones hold back until the end of the frame.
    if (isApply) co_await EndOfFrame{};
    lastSafeArea = area;
    lastScreenSize = Screen::Get().size();
    // An edge at x 120 on a screen 2400 wide becomes the anchor 0.05.
    const Vec2 min = area.min() / lastScreenSize;
    const Vec2 max = area.max() / lastScreenSize;
    RectTransform::Of(object()).anchor =
        Anchor{{useLeft ? min.x : 0, useBottom ? min.y : 0}, {useRight ? max.x : 1, useTop ? max.y : 1}};
    isApply = true;
}

void CameraResolution::Describe(Type<CameraResolution>&) {}

void CameraResolution::OnCreate() {
    constexpr float kAspect = 1.6F;
    Camera* camera = object().Get<Camera>();
    if (!camera) return;
    // An aspect of 2 gives 1.25: the width becomes 0.8, and x 0.1 centres it.
    const float excess = Screen::Get().aspect() / kAspect;
    if (excess < 1) {
        camera->viewport.height = excess;
        camera->viewport.y = (1 - excess) / 2;
    } else {
        camera->viewport.width = 1 / excess;
        camera->viewport.x = (1 - 1 / excess) / 2;
    }
}

}  // namespace vantoria
