#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace vantoria {

// A switch or a check box.
class Toggle final : public Selectable {
public:
    Binding onValueChanged;
    Event<bool> changed;

    static void Describe(Type<Toggle>& type);

    bool isOn() const { return isOn_; }
    // Tells the listeners when it is a change, as a click does.
    void SetIsOn(bool on);

    float onAmount() const override { return slide.value(); }
    const Binding& binding() const override { return onValueChanged; }
    void OnPointerClick(const PointerEvent&) override { SetIsOn(!isOn_); }

private:
    void OnEnable() override { slide.MoveTo(isOn_, 0); }

    bool isOn_ = false;
    Glide slide;
};

}  // namespace vantoria
