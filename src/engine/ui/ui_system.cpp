#include "engine/ui/ui_system.h"

#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/draw/ui_painter.h"
#include "engine/ui/draw/ui_renderer.h"
#include "engine/ui/element_list.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace vantoria {
namespace {

// Shadows, outlines and smoothed edges reach a little beyond an element's rectangle.
constexpr float kOverhangPixels = 32;

bool MayBeSeen(const Element& element) {
    const Rect bounds = element.placement.Bounds(element.rect->placedRect());
    const Rect shown =
        Overlap(RectBetween(bounds.min() - kOverhangPixels, bounds.max() + kOverhangPixels), element.clip);
    return element.alpha > 0 && shown.width > 0 && shown.height > 0;
}

// Readies the painter for one graphic of the element; false when nothing of it would show.
bool BeginGraphic(UiPainter& painter, const Element& element, const Graphic& graphic, Color tint) {
    const float alpha = tint.a * graphic.opacity * element.alpha;
    if (!graphic.enabled() || alpha <= 0) return false;
    const Vec4 premultiplied{tint.rgb() * element.shade * alpha, alpha};
    painter.Begin(element.placement, element.canvasScale, element.clip, premultiplied);
    return true;
}

void PaintElement(UiPainter& painter, const Element& element) {
    const Rect rect = element.rect->placedRect();
    const Image* image = element.rect->parts().image;
    Text* text = element.rect->parts().text;
    if ((!image && !text) || !MayBeSeen(element)) return;
    if (image && BeginGraphic(painter, element, *image, element.color && !text ? *element.color : image->color)) {
        image->Paint(painter, rect, element.sprite ? *element.sprite : image->sprite);
    }
    if (text && BeginGraphic(painter, element, *text, kWhite)) {
        text->Paint(painter, rect, element.color ? *element.color : text->color);
    }
}

}  // namespace

UiSystem::UiSystem()
    : elements_(std::make_unique<ElementList>()),
      pointers_(std::make_unique<PointerRouter>(*elements_)),
      painter(std::make_unique<UiPainter>()) {
    Renderer::Get().SetOverlay([this] { Draw(); });
}

UiSystem::~UiSystem() = default;

bool UiSystem::IsOverInterface(Vec2 point) {
    return elements_->HitTest(point) != nullptr;
}

bool UiSystem::IsPointerOverInterface() {
    return IsOverInterface(Input::Get().pointerPosition());
}

void UiSystem::HandleInput() {
    pointers_->Update();
}

void UiSystem::Draw() {
    const size_t triangles = Paint().indices().size() / 3;
    if (triangles == 0) return;
    if (!renderer) renderer = std::make_unique<UiRenderer>();
    renderer->Draw(*painter, Screen::Get().size());
    Renderer::Get().Count(int(triangles));
}

const UiPainter& UiSystem::Paint() {
    Atlas& atlas = painter->atlas();
    PaintElements();
    // A full atlas mostly holds what earlier screens showed. It grows only when one frame alone needs more.
    if (atlas.overflowed()) {
        atlas.Clear();
        PaintElements();
    }
    while (atlas.overflowed() && atlas.Grow()) PaintElements();
    return *painter;
}

void UiSystem::PaintElements() {
    painter->Clear();
    for (const Element& element : elements_->Collect()) PaintElement(*painter, element);
}

}  // namespace vantoria
