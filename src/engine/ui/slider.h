#pragma once

#include "engine/ui/selectable.h"

namespace vantoria {

class Image;
class RectTransform;

// Chooses a value along a horizontal track.
class Slider final : public Selectable, public DragListener {
public:
    float minValue = 0;
    float maxValue = 1;
    Ref<Image> fill;            // Lies over the whole track.
    Ref<RectTransform> handle;  // A child of the track.
    Binding onValueChanged;

    static void Describe(Type<Slider>& type);

    float value() const { return value_; }
    // Tells the listeners when it is a change.
    void SetValue(float value);

    const Binding& binding() const override { return onValueChanged; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { ShowValue(); }
    void ShowValue();

    float value_ = 0;
};

}  // namespace vantoria
