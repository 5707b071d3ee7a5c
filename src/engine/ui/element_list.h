#pragma once

#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/look.h"
#include "engine/ui/placement.h"

namespace vantoria {

class Canvas;
class RectTransform;

// An element that is on the screen, with all that it has taken over from those above it.
struct Element {
    Ref<RectTransform> rect;
    Placement placement;
    Rect clip;
    float canvasScale = 1;
    float alpha = 1, shade = 1;
    bool takesTouches = true;
    Look::State state;
    // From its own Look; good only until game code runs again.
    const Color* color = nullptr;
    const Sprite* sprite = nullptr;
};

// The elements of all canvases, laid out, from back to front. It is only worked out in frames that need it, and then
// from scratch, so that nothing has to report its changes.
class ElementList {
public:
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    // Goes on listing an element that was switched off, ever fainter and taking no touches, for that many real seconds.
    void FadeOut(Object& object, float seconds);

    std::span<const Element> Collect();

    // The object that a touch at that pixel lands on, as things stood when that was first asked in this frame.
    Object* HitTest(Vec2 point);

    // The control under the mouse.
    Ref<Object> hovered;

private:
    struct Fading {
        Ref<Object> object;
        double endTime;
        float seconds;
    };

    void Visit(RectTransform& rect, Element element);
    void VisitIfFading(Object& object, Element element);
    bool TakeState(RectTransform& rect, Element& element) const;

    std::vector<Canvas*> canvases;
    std::vector<Element> elements;
    std::vector<Fading> fadings;
    int64_t collectedInFrame = -1;
};

}  // namespace vantoria
