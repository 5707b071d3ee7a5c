/*
 * Describes the canvas components' fields to the type system and works out how canvas units map to
 * pixels. A canvas is in the interface's element list while it is enabled. Scale and size are
 * computed from the screen at each call, so nothing needs updating when it is resized.
 */
#include "engine/ui/canvas.h"

#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/scene/type.h"
#include "engine/ui/element_list.h"
#include "engine/ui/ui_system.h"

namespace vantoria {

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("referenceResolution", &Canvas::referenceResolution);
    type.Field("sortOrder", &Canvas::sortOrder);
}

float Canvas::scaleFactor() const {
    // The floor of 1 keeps a zero resolution from dividing by zero. A 1920 by 1200 screen against
    // 2560 by 1440 gives 0.75 and 0.83; the smaller wins, and the canvas measures 2560 by 1600.
    const Vec2 factors = Screen::Get().size() / glm::max(referenceResolution, 1.0F);
    return std::min(factors.x, factors.y);
}

Vec2 Canvas::size() const {
    return Screen::Get().size() / scaleFactor();
}

void Canvas::OnEnable() {
    UiSystem::Get().elements().Add(*this);
}

void Canvas::OnDisable() {
    UiSystem::Get().elements().Remove(*this);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void DesktopOnly::OnEnable() {
    if (Device::Get().isPhone()) object().SetActive(false);
}

}  // namespace vantoria
