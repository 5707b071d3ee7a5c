/*
 * Turns a press or a drag into a value by where the pointer lies across the fill's screen
 * rectangle, then updates the picture and the listeners if the value has changed.
 */
#include "engine/ui/slider.h"

#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace vantoria {

void Slider::Describe(Type<Slider>& type) {
    type.Inherit<Selectable>();
    type.Field("minValue", &Slider::minValue);
    type.Field("maxValue", &Slider::maxValue);
    type.Field("value", &Slider::value_);
    type.Field("fill", &Slider::fill);
    type.Field("handle", &Slider::handle);
    type.Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float value) {
    value = std::max(minValue, std::min(value, maxValue));
    // Compared after limiting, so dragging on beyond an end tells the listeners nothing new.
    if (value == value_) return;
    value_ = value;
    ShowValue();
    onValueChanged.Invoke(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    // ShowValue changes the fill amount, not the rectangle, so the track keeps its width. From
    // pixel 100 to 300, a pointer at 150 gives a quarter of the range.
    const Rect track = RectTransform::Of(fill->object()).screenRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.x, track.max().x, event.position.x)));
}

void Slider::ShowValue() {
    const float share = InverseLerp(minValue, maxValue, value_);
    fill->fillAmount = share;
    handle->anchor = Anchor{{share, 0.5F}, {share, 0.5F}};
    handle->pivot = Alignment{};
}

}  // namespace vantoria
