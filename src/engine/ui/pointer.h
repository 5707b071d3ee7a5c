#pragma once

#include "engine/core/math.h"

namespace vantoria {

class Object;

// Points are pixels from the bottom left. A key that is bound to a button presses it like a finger in its middle.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    Vec2 delta;
};

// A component that implements one of these makes its element's rectangle touchable, and also hears of touches on
// children that do not listen themselves.
class PointerListener {
public:
    // False for one that only watches its element, as a cue that plays when it appears: a tap goes through it to
    // whatever listens above.
    virtual bool takesTouches() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    // Follows every down, wherever the finger is by then and even if the object has been switched off.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After the up, when the finger is still on the element and has not been dragging something else.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerListener() = default;
};

// Whether something on the object makes its element touchable and hears what lands on it.
bool ListensToPointer(const Object& object);

class DragListener {
public:
    // A finger has come down that may turn out to drag.
    virtual void OnGrab(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
    // Notches of the mouse wheel, positive away from the player.
    virtual void OnWheel(float) {}

protected:
    ~DragListener() = default;
};

}  // namespace vantoria
