/*
 * Flattens the trees under the canvases into one list from back to front, and finds what a touch
 * hits by reading it backwards. Collect sorts the canvases and sends Visit down them; an Element
 * is passed by value, so that what TakeState and a mask change in it reaches the children but not
 * the siblings. HitTest reuses the list of the current frame and collects only if there is none.
 */
#include "engine/ui/element_list.h"

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace vantoria {
namespace {

bool IsOn(const Component* component) {
    return component && component->enabled();
}

bool StopsTouches(const RectTransform::Parts& parts) {
    return parts.listens || (IsOn(parts.image) && parts.image->raycastTarget) ||
           (IsOn(parts.text) && parts.text->raycastTarget);
}

bool IsWithinReach(const Rect& control, Vec2 point) {
    // Widens only a side that is too short, evenly about the centre: with a least size of 40, a
    // control 20 wide reaches 10 further left and right.
    const Vec2 half = glm::max(control.size(), Selectable::kLeastTouchSize) / 2.0F;
    return RectBetween(control.center() - half, control.center() + half).Contains(point);
}

}  // namespace

void ElementList::Add(Canvas& canvas) {
    canvases.push_back(&canvas);
    // Matches no frame, so the next HitTest collects again.
    collectedInFrame = -1;
}

void ElementList::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
    collectedInFrame = -1;
}

void ElementList::FadeOut(Object& object, float seconds) {
    std::erase_if(fadings, [&](const Fading& each) { return !each.object || each.object == &object; });
    fadings.push_back({object, Time::unscaledTime() + seconds, seconds});
}

std::span<const Element> ElementList::Collect() {
    std::erase_if(fadings, [](const Fading& each) { return each.endTime <= Time::unscaledTime(); });
    collectedInFrame = Time::frameCount();
    elements.clear();
    // An insertion sort: it is stable and takes no memory, and the list is nearly always in order already.
    const auto byOrder = [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; };
    for (auto next = canvases.begin(); next != canvases.end(); ++next) {
        // With orders 1, 3, 2 the last canvas moves in before the 3; canvases of equal order keep
        // their sequence.
        std::rotate(std::upper_bound(canvases.begin(), next, *next, byOrder), next, next + 1);
    }
    const Rect screen = RectBetween({0, 0}, Screen::Get().size());
    for (const Canvas* canvas : canvases) {
        RectTransform& root = RectTransform::Of(canvas->object());
        root.PlaceOnScreen(*canvas);
        Visit(root, {.clip = screen, .canvasScale = canvas->scaleFactor()});
    }
    return elements;
}

// `element` arrives as the parent left it.
void ElementList::Visit(RectTransform& rect, Element element) {
    if (!TakeState(rect, element)) return;
    elements.push_back(element);
    if (rect.object().children().empty()) return;

    // The mask itself is already listed with its parent's clip; only its children are narrowed.
    if (IsOn(rect.parts().mask)) element.clip = Overlap(element.clip, element.placement.Bounds(rect.placedRect()));
    rect.PlaceChildren();
    for (Object* child : rect.object().children()) {
        if (!child->activeSelf()) {
            VisitIfFading(*child, element);
            continue;
        }
        RectTransform& childRect = RectTransform::Of(*child);
        // A nested canvas is visited from the list of canvases, at its own sort order.
        if (!childRect.parts().canvas) Visit(childRect, element);
    }
}

void ElementList::VisitIfFading(Object& object, Element element) {
    const auto fading = std::ranges::find_if(fadings, [&](const Fading& each) { return each.object == &object; });
    if (fading == fadings.end()) return;
    // With 0.03 of 0.12 seconds left this gives 0.25. Collect has dropped the entries that have
    // run out, so `seconds` is not zero here.
    element.alpha *= static_cast<float>(fading->endTime - Time::unscaledTime()) / fading->seconds;
    element.takesTouches = false;
    Visit(RectTransform::Of(object), element);
}

// False for an element that cannot be seen.
bool ElementList::TakeState(RectTransform& rect, Element& element) const {
    const RectTransform::Parts& parts = rect.parts();
    if (const Selectable* control = parts.selectable) {
        // Elements below a control inherit its state, so a label can look pressed along with its
        // button.
        element.state = {.on = control->onAmount(),
                         .hover = float(control->interactable && hovered == &rect.object()),
                         .pressed = control->pressAmount(),
                         .disabled = float(!control->interactable)};
    }
    if (IsOn(parts.group)) {
        element.alpha *= Clamp01(parts.group->alpha);
        element.takesTouches = element.takesTouches && parts.group->blocksRaycasts;
    }
    const Look::Result look = IsOn(parts.look) ? parts.look->In(element.state) : Look::Result{};
    element.alpha *= look.alpha;
    element.shade *= look.shade;
    // Unlike alpha and shade, colour and sprite replace the parent's, so they do not reach the
    // children.
    element.color = look.color;
    element.sprite = look.sprite;

    Placement local = rect.placementInParent();
    local.origin += look.offset;
    element.placement = local.Then(element.placement);
    element.rect = rect;
    return look.visible && std::abs(element.placement.area()) > 0;
}

Object* ElementList::HitTest(Vec2 point) {
    if (collectedInFrame != Time::frameCount()) Collect();
    // A small control that was only just missed wins over what lies behind it, but not over a control that was hit.
    Object* nearMiss = nullptr;
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        RectTransform* rect = element->rect.get();
        // Game code may have destroyed the element since it was collected, or switched it off,
        // which the next check catches.
        if (!rect || !element->takesTouches || !element->clip.Contains(point)) continue;
        if (!rect->object().isActive() || !StopsTouches(rect->parts())) continue;
        const bool isControl = rect->parts().selectable != nullptr;
        const Vec2 local = element->placement.Undo(point);
        if (rect->placedRect().Contains(local)) {
            // A near miss on a small button loses to another control behind it, but wins over a
            // plain image, and over a control that contains the button itself.
            const bool outranks = !nearMiss || (isControl && !nearMiss->IsWithin(rect->object()));
            return outranks ? &rect->object() : nearMiss;
        }
        if (!nearMiss && isControl && IsWithinReach(rect->placedRect(), local)) nearMiss = &rect->object();
    }
    return nearMiss;
}

}  // namespace vantoria
