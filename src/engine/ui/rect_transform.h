#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/anchor.h"
#include "engine/ui/placement.h"

namespace vantoria {

class Canvas;
class CanvasGroup;
class Image;
class LayoutGroup;
class Look;
class Mask;
class Selectable;
class Text;

// The rectangle of an interface element, in canvas units with y up. The object's own scale and rotation apply around
// the pivot; its position is not used.
//
// The fields may be changed at any time. Nothing is worked out until somebody draws, touches or asks.
class RectTransform final : public Component {
public:
    // With neither an anchor nor a size the element fills its parent. With only a size it lies in the middle.
    std::optional<Anchor> anchor;
    Vec2 anchoredPosition;           // "offset" in data: from the anchor to the pivot.
    Vec2 size;                       // Where it does not stretch. 0 stands for whatever its text or its layout needs.
    Insets margin;                   // Where it stretches.
    std::optional<Alignment> pivot;  // That of the anchor when not given.
    float flex = 0;                  // Its share of the room that is left in a row or a column.
    bool ignoreLayout = false;       // Goes by its anchor although its parent has a layout.

    static void Describe(Type<RectTransform>& type);
    // The object's own, which is added when it has none.
    static RectTransform& Of(Object& object);

    // The rectangle as laid out, around the pivot.
    Rect rect();
    // The pivot, from the parent's pivot.
    Vec2 localPosition();
    void SetLocalPosition(Vec2 position);

    // Screen points are pixels from the bottom left.
    Vec2 screenPosition() { return LocalToScreen({0, 0}); }
    void SetScreenPosition(Vec2 point);
    Rect screenRect();
    Vec2 LocalToScreen(Vec2 point);
    Vec2 ScreenToLocal(Vec2 point);

    // The rest is for the toolkit itself. These are the object's other interface components.
    struct Parts {
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Image* image = nullptr;
        LayoutGroup* layout = nullptr;
        Look* look = nullptr;
        Mask* mask = nullptr;
        Selectable* selectable = nullptr;
        Text* text = nullptr;
        bool listens = false;  // To presses or to drags.
    };
    const Parts& parts();

    float WantedWidth();
    float WantedHeight(float width);
    // Works out where the children lie, given where this one does.
    void PlaceChildren();
    // `box` is in the parent's units.
    void PlaceAt(const Rect& box);
    void PlaceOnScreen(const Canvas& canvas);
    // As last placed.
    Rect placedRect() const { return placedRect_; }
    Placement placementInParent() const;

private:
    Anchor effectiveAnchor() const;
    RectTransform* parentRect();
    LayoutGroup* activeLayout();
    void PlaceByAnchor(const Rect& parentBox);
    // Places this element and all above it, and gives the way to the screen.
    Placement Resolve();

    Parts parts_;
    std::optional<uint32_t> partsVersion;
    Rect placedRect_;
    Vec2 placedPosition;
    float placedScale = 1;
};

}  // namespace vantoria
