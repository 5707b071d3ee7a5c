/*
 * Walks the list of drawn elements and reports the buttons and texts in it in screen pixels. The
 * three public functions collect that list afresh and keep nothing between calls. Whether a button
 * can be reached is asked of the pointer router, which also handles the real touches, so the
 * answer agrees with what a finger would meet. The two lists of visible things leave out what has
 * no area once it is cut to its clip rectangle.
 */
#include "engine/ui/inspection.h"

#include "engine/device/screen.h"
#include "engine/ui/element_list.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace vantoria {
namespace {

// In pixels. Text that overhangs the screen by a rounding error does not count as cut off.
constexpr float kEdgeTolerance = 1;

bool HasArea(const Rect& rect) {
    return rect.width > 0 && rect.height > 0;
}

Text* ShownText(const Element& element) {
    Text* text = element.rect->parts().text;
    return text && text->isActiveAndEnabled() && element.alpha > 0 && !text->text().empty() ? text : nullptr;
}

// `elements` start with the button's own; those below it follow.
std::string LabelOf(std::span<const Element> elements) {
    const Object& button = elements.front().rect->object();
    for (const Element& element : elements) {
        // The first element outside the button ends its subtree. Going on would give an icon
        // without text the label of a later button.
        if (!element.rect->object().IsWithin(button)) break;
        if (const Text* text = ShownText(element)) return text->text();
    }
    return {};
}

// What a mask hides has only been scrolled away, but nothing brings back what lies beyond the screen.
bool LeavesScreen(const Rect& bounds, const Element& element) {
    const Rect screen = RectBetween({0, 0}, Screen::Get().size());
    // The larger loss of the two sides decides. A text 200 wide that starts at x = -5 keeps 195
    // and loses 5, which is more than the tolerance.
    const Vec2 lost = bounds.size() - Overlap(bounds, screen).size();
    return element.clip == screen && std::max(lost.x, lost.y) > kEdgeTolerance;
}

}  // namespace

std::vector<VisibleButton> VisibleButtons() {
    UiSystem& ui = UiSystem::Get();
    const std::span<const Element> elements = ui.elements().Collect();
    std::vector<VisibleButton> buttons;
    for (size_t i = 0; i < elements.size(); ++i) {
        const Element& element = elements[i];
        const Object& object = element.rect->object();
        // In pixels, and without what a mask hides, so a button that is scrolled out of its list
        // has no area here and is skipped.
        const Rect shown = Overlap(element.placement.Bounds(element.rect->placedRect()), element.clip);
        if (!ListensToPointer(object) || !element.takesTouches || !HasArea(shown)) continue;

        const Selectable* control = element.rect->parts().selectable;
        // Empty when the router finds something else at all of its probes; the button is still
        // listed then, as covered and with its middle for a tap point.
        const std::optional<Vec2> point = ui.pointers().ReachablePoint(element);
        // A listener without a control has nothing that could disable it, so it counts as
        // interactable and has no actions.
        buttons.push_back({.object = element.rect->object(),
                           .name = object.name,
                           .label = LabelOf(elements.subspan(i)),
                           .actions = control ? control->binding().names() : std::vector<std::string>{},
                           .isInteractable = !control || (control->enabled() && control->interactable),
                           .isCovered = !point,
                           .rect = shown,
                           .tapPoint = point.value_or(shown.center())});
    }
    return buttons;
}

std::vector<std::string> CrampedButtons() {
    // The middle of each side and each corner, just inside the square.
    static constexpr Vec2 kProbes[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    // Keeps the probes off the very edge of the square, where a neighbour that just touches it
    // could be hit.
    constexpr float kInsetPixels = 1;
    UiSystem& ui = UiSystem::Get();
    const Rect screen = RectBetween({0, 0}, Screen::Get().size());
    std::vector<std::string> cramped;
    for (const Element& element : ui.elements().Collect()) {
        const Object& object = element.rect->object();
        const Selectable* control = element.rect->parts().selectable;
        if ((control && !control->interactable) || !element.takesTouches || !ListensToPointer(object)) continue;
        const Rect drawn = element.placement.Bounds(element.rect->placedRect());
        // One short side is enough. The least size is in canvas units, so the scale turns it into
        // pixels before the two are compared.
        const bool isSmall =
            glm::any(glm::lessThan(drawn.size(), Vec2(Selectable::kLeastTouchSize * element.canvasScale)));
        // A button that no probe reaches is covered and not cramped, so it is left out.
        if (!isSmall || !ui.pointers().ReachablePoint(element)) continue;
        const Vec2 middle = drawn.center();
        // Half the side of the square, in pixels. A least size of 80 units at a canvas scale of 2
        // gives 160 / 2 - 1 = 79.
        const float half = Selectable::kLeastTouchSize * element.canvasScale / 2 - kInsetPixels;
        for (const Vec2& probe : kProbes) {
            const Vec2 point = middle + probe * half;
            if (!screen.Contains(point)) continue;
            const Object* taker = ui.pointers().PressableAt(point);
            // A touch taken by something inside the button is not lost to a neighbour.
            if (taker && taker->IsWithin(object)) continue;
            // Names the foremost element at the point, which may be a plain panel that takes no
            // press, while `taker` is the listener found at or above it.
            const Object* hit = ui.elements().HitTest(point);
            cramped.push_back(fmt::format("{} at {:.0f},{:.0f} gives way to {}", object.name, point.x, point.y,
                                          hit ? hit->name : "nothing"));
            // One line for a button is enough, so the first probe that misses ends the search.
            break;
        }
    }
    return cramped;
}

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    for (const Element& element : UiSystem::Get().elements().Collect()) {
        Text* text = ShownText(element);
        if (!text) continue;
        const Rect box = element.rect->placedRect();
        // The layout is measured from the corner of the box in the element's own units, so its ink
        // is shifted by that corner before the placement takes it to the screen.
        const TextLayout& layout = text->LayOut(box.size());
        const Rect ink =
            element.placement.Bounds(RectBetween(box.min() + layout.inkMin(), box.min() + layout.inkMax()));
        if (!HasArea(Overlap(ink, element.clip))) continue;
        // The rectangle is that of the whole ink, also where a mask hides a part of it.
        texts.push_back({text->object().name, text->text(), layout.fits() && !LeavesScreen(ink, element), ink});
    }
    return texts;
}

}  // namespace vantoria
