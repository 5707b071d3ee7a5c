/*
 * Works out where interface elements lie, and only when somebody asks. Resolve climbs to the
 * topmost element, then on the way back places each one from its parent's placedRect_ and chains
 * their placements into one that leads to the screen. The public questions go through it, so they
 * see changed fields at once. PlaceChildren goes the other way, one level down, and trusts that
 * this element has just been placed. Both store their results in placedRect_ and placedPosition,
 * which placementInParent combines with the object's own scale and rotation.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/look.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace vantoria {

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchor", &RectTransform::anchor);
    type.Field("offset", &RectTransform::anchoredPosition);
    type.Field("size", &RectTransform::size);
    type.Field("margin", &RectTransform::margin);
    type.Field("pivot", &RectTransform::pivot);
    type.Field("flex", &RectTransform::flex);
    type.Field("ignoreLayout", &RectTransform::ignoreLayout);
}

// The class is final, so comparing the exact type misses no derived one. Asking can change the
// object, since a missing component is added.
RectTransform& RectTransform::Of(Object& object) {
    // This is asked for every element in every drawn frame, and comparing types is cheaper than a cast.
    const TypeInfo* wanted = &TypeOf<RectTransform>();
    for (const auto& component : object.components()) {
        if (&component->type() == wanted) return static_cast<RectTransform&>(*component);
    }
    return object.Add<RectTransform>();
}

const RectTransform::Parts& RectTransform::parts() {
    const Object& owner = object();
    // The pointers are looked up again only when the tree version has moved on. partsVersion
    // starts empty, so the first call looks them up too. Whether a component is enabled is not
    // part of this, which is why activeLayout asks each time.
    if (partsVersion == owner.treeVersion()) return parts_;
    partsVersion = owner.treeVersion();
    parts_ = {.canvas = owner.Get<Canvas>(),
              .group = owner.Get<CanvasGroup>(),
              .image = owner.Get<Image>(),
              .layout = owner.Get<LayoutGroup>(),
              .look = owner.Get<Look>(),
              .mask = owner.Get<Mask>(),
              .selectable = owner.Get<Selectable>(),
              .text = owner.Get<Text>(),
              .listens = ListensToPointer(owner) || owner.Get<DragListener>()};
    return parts_;
}

Rect RectTransform::rect() {
    Resolve();
    return placedRect_;
}

Vec2 RectTransform::localPosition() {
    Resolve();
    return placedPosition;
}

void RectTransform::SetLocalPosition(Vec2 position) {
    // The placed position contains the offset, so shifting the offset by the difference is enough:
    // at position 30 with offset 10, asking for 50 makes the offset 30.
    anchoredPosition += position - localPosition();
}

void RectTransform::SetScreenPosition(Vec2 point) {
    if (RectTransform* parent = parentRect()) SetLocalPosition(parent->ScreenToLocal(point));
}

Rect RectTransform::screenRect() {
    const Placement placement = Resolve();
    return placement.Bounds(placedRect_);
}

Vec2 RectTransform::LocalToScreen(Vec2 point) {
    return Resolve().Apply(point);
}

Vec2 RectTransform::ScreenToLocal(Vec2 point) {
    const Placement placement = Resolve();
    // An element scaled to nothing puts all its points on one line or spot, which cannot be
    // undone, so the answer is the pivot.
    return placement.area() == 0 ? Vec2{0} : placement.Undo(point);
}

Anchor RectTransform::effectiveAnchor() const {
    // Only a size of zero in both directions fills the parent. A size of {200, 0} gets the default
    // anchor, and its height comes from WantedHeight.
    return anchor.value_or(size == Vec2{0} ? Anchor{{0, 0}, {1, 1}} : Anchor{});
}

RectTransform* RectTransform::parentRect() {
    Object* parent = object().parent();
    // A canvas starts its own chain, even when its object lies below another.
    if (!parent || parts().canvas) return nullptr;
    // An element that rests in a pool lies under objects that are no part of the interface.
    if (RectTransform* rect = parent->Get<RectTransform>()) return rect;
    // Below a canvas, a plain parent is given a rectangle, so that the chain up to the canvas has
    // no gap.
    return parent->GetInParent<Canvas>() ? &Of(*parent) : nullptr;
}

LayoutGroup* RectTransform::activeLayout() {
    LayoutGroup* layout = parts().layout;
    return layout && layout->enabled() ? layout : nullptr;
}

float RectTransform::WantedWidth() {
    if (size.x > 0) return size.x;
    if (const LayoutGroup* layout = activeLayout()) return layout->WantedWidth();
    return parts().text ? parts().text->Measure().x : 0;
}

// The height can depend on the width, so the width must be settled first, as PlaceByAnchor does.
float RectTransform::WantedHeight(float width) {
    if (size.y > 0) return size.y;
    if (const LayoutGroup* layout = activeLayout()) return layout->WantedHeight(width);
    return parts().text ? parts().text->Measure(width).y : 0;
}

void RectTransform::PlaceChildren() {
    const LayoutGroup* layout = activeLayout();
    if (layout) layout->Arrange(placedRect_);
    for (Object* child : object().children()) {
        if (!child->activeSelf()) continue;
        RectTransform& rect = Of(*child);
        if (!layout || rect.ignoreLayout) rect.PlaceByAnchor(placedRect_);
    }
}

// Each axis is decided by itself. In a parent from -100 to 100, an anchor from 0 to 1 with margins
// of 10 gives -90 to 90. An anchor at 0.5 with a width of 50 and the middle as pivot gives -25 to
// 25, and the margin plays no part.
void RectTransform::PlaceByAnchor(const Rect& parentBox) {
    const Anchor held = effectiveAnchor();
    const Vec2 heldMin = parentBox.min() + parentBox.size() * held.min;
    const Rect stretched = margin.Shrink(RectBetween(heldMin, parentBox.min() + parentBox.size() * held.max));
    const Vec2 pivotPoint = pivot ? pivot->point : (held.min + held.max) / 2.0F;

    Rect box = stretched;
    if (held.min.x == held.max.x) {
        box.width = WantedWidth();
        box.x = heldMin.x - box.width * pivotPoint.x;
    }
    if (held.min.y == held.max.y) {
        box.height = WantedHeight(box.width);
        box.y = heldMin.y - box.height * pivotPoint.y;
    }
    PlaceAt(box);
}

// Splits the box into a rectangle around the pivot and the pivot's position. A box from 10 to 60
// with its pivot at 0.5 gives a rectangle from -25 to 25 and position 35, to which the offset is
// added. Negative sizes become 0.
void RectTransform::PlaceAt(const Rect& box) {
    const Anchor held = effectiveAnchor();
    const Vec2 extent = glm::max(box.size(), 0.0F);
    const Vec2 toPivot = extent * (pivot ? pivot->point : (held.min + held.max) / 2.0F);
    placedRect_ = RectBetween(-toPivot, extent - toPivot);
    placedPosition = box.min() + toPivot + anchoredPosition;
}

void RectTransform::PlaceOnScreen(const Canvas& canvas) {
    const Vec2 half = canvas.size() / 2.0F;
    placedRect_ = RectBetween(-half, half);
    // No other place writes placedScale, so it stays 1 for an element that is not a canvas.
    placedScale = canvas.scaleFactor();
    placedPosition = half * placedScale;
}

Placement RectTransform::placementInParent() const {
    const Vec3 scale = object().localScale() * placedScale;
    const Quat rotation = object().localRotation();
    // A w of 1 means no rotation, so the axes need only the scale.
    if (rotation.w == 1) return {{scale.x, 0}, {0, scale.y}, placedPosition};
    return {Vec2{rotation * kRight} * scale.x, Vec2{rotation * kUp} * scale.y, placedPosition};
}

Placement RectTransform::Resolve() {
    RectTransform* parent = parentRect();
    if (!parent) {
        if (parts().canvas) {
            PlaceOnScreen(*parts().canvas);
        } else {
            PlaceByAnchor({});
        }
        return placementInParent();
    }
    // The parent must come first, because its placedRect_ is read below.
    const Placement outer = parent->Resolve();
    const LayoutGroup* layout = parent->activeLayout();
    // An inactive element goes by its anchor even when its parent has a layout.
    if (layout && !ignoreLayout && object().activeSelf()) {
        layout->Arrange(parent->placedRect_);
    } else {
        PlaceByAnchor(parent->placedRect_);
    }
    return placementInParent().Then(outer);
}

}  // namespace vantoria
