#pragma once

#include <string>

#include "engine/scene/binding.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace vantoria {

// A control that a finger can press. It has no appearance of its own: each Look at or below it follows its state.
class Selectable : public Component, public PointerListener {
public:
    // Fingers are wide: a smaller control still takes touches in a square of this side.
    static constexpr float kLeastTouchSize = 130;

    bool interactable = true;  // Without it the control still blocks touches, and nothing on its object hears them.

    static void Describe(Type<Selectable>& type);

    bool isPressed() const { return fingers > 0; }
    // These two glide between 0 and 1, in real time.
    float pressAmount() const { return press.value(); }
    virtual float onAmount() const { return 0; }
    // What the data has bound to it, for tools.
    virtual const Binding& binding() const = 0;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    // A value on its way to a goal. It is worked out when read, so it needs no update.
    class Glide {
    public:
        void MoveTo(float goal, float seconds);
        float value() const;

    private:
        float from = 0, to = 0, duration = 0;
        double startTime = 0;
    };

private:
    int fingers = 0;
    Glide press;
};

}  // namespace vantoria
