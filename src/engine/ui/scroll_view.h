#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace vantoria {

class RectTransform;

// Moves a child that is larger than its parent, by drags, flings and the wheel. The content is anchored at the top or
// at the left, and its offset belongs to the view.
class ScrollView final : public Component, public DragListener {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> thumb;  // Optional. It slides in its parent, which is shown only when there is more to see.
    bool horizontal = false;

    static void Describe(Type<ScrollView>& type);

    // From 0 at the top or the left to 1 at the far end.
    float normalizedPosition() const;
    void SetNormalizedPosition(float position);
    // Scrolls just far enough for that part of the content to be seen.
    void Reveal(RectTransform& part);

    void OnGrab(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    RectTransform& viewport() const;
    // The part of a vector that leads towards the far end.
    float Along(Vec2 vector) const { return horizontal ? vector.x : -vector.y; }
    float LengthOf(const Rect& rect) const { return horizontal ? rect.width : rect.height; }
    float range() const;
    void Coast(float seconds);
    void JumpTo(float distance);
    void Show();

    float scrolled = 0;
    float velocity = 0;
    float draggedThisFrame = 0;
    bool isDragged = false;
    // What the view was last fitted to; it rests until that changes.
    std::optional<std::pair<uint32_t, Vec2>> restingOn;
};

}  // namespace vantoria
