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
#include "engine/ui/ui_shape.h"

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

bool Holds(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.max().x >= inner.max().x && outer.max().y >= inner.max().y;
}

// Whether nothing painted before the element shows: an even, opaque plate over the whole screen.
bool CoversTheScreen(const Element& element) {
    const Image* image = element.rect->parts().image;
    if (!image || !image->enabled() || element.rect->parts().text || !element.placement.isUpright()) return false;
    const UiShape* shape = (element.sprite ? *element.sprite : image->sprite).shape();
    const Color tint = element.color ? *element.color : image->color;
    if (!shape || shape->chamfer > 0 || shape->radius > 0 || shape->fillFrom.a < 1 || shape->fillTo.a < 1) return false;
    if (tint.a * image->opacity * element.alpha < 1 || image->fillAmount < 1) return false;
    const Rect screen = RectBetween({0, 0}, Screen::Get().size());
    return Holds(element.placement.Bounds(element.rect->placedRect()), screen) && Holds(element.clip, screen);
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
    // Only a game started straight into a scene behind a loading screen has no interface on the GPU yet. Its first
    // frame shows nothing, rather than spend on the atlas and the shader a time that the wait there would not count.
    if (!renderer && Renderer::Get().bringsNothingNew()) return;
    const size_t triangles = Paint(Renderer::Get().isSceneHidden).indices().size() / 3;
    if (triangles == 0) return;
    if (!renderer) renderer = std::make_unique<UiRenderer>();
    renderer->Draw(*painter, Screen::Get().size());
    Renderer::Get().Count(int(triangles));
}

const UiPainter& UiSystem::Paint(bool mayLeaveCoveredOut) {
    Atlas& atlas = painter->atlas();
    PaintElements(mayLeaveCoveredOut);
    // A full atlas mostly holds what earlier screens showed. It grows only when one frame alone needs more.
    if (atlas.overflowed()) {
        atlas.Clear();
        PaintElements(mayLeaveCoveredOut);
    }
    while (atlas.overflowed() && atlas.Grow()) PaintElements(mayLeaveCoveredOut);
    return *painter;
}

// What lies under a plate that covers the screen gets its pictures and glyphs read a share a frame, within the frame's
// time for new work, so that the screens behind a loading screen cost no frame of it more than any other. Those that
// were painted once under the same plate are cheap, and are painted again without asking.
void UiSystem::PaintElements(bool mayLeaveCoveredOut) {
    painter->Clear();
    const std::span<const Element> elements = elements_->Collect();
    size_t covered = 0;
    if (mayLeaveCoveredOut) {
        for (size_t i = 0; i < elements.size(); ++i) {
            if (CoversTheScreen(elements[i])) covered = i;
        }
    }
    if (covered > 0 && cover.get() != elements[covered].rect.get()) {
        cover = elements[covered].rect;
        coveredReady = 0;
    }
    for (size_t i = 0; i < covered; ++i) {
        if (i >= coveredReady && !Renderer::Get().HasTimeForNewWork()) break;
        coveredReady = std::max(coveredReady, i + 1);
        PaintElement(*painter, elements[i]);
    }
    for (const Element& element : elements.subspan(covered)) PaintElement(*painter, element);
}

}  // namespace vantoria
