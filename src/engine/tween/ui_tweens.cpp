/*
 * Animates fields of interface components through TweenVector, with the component's object as the
 * owner. Opacity and single coordinates go through TweenNumber, which works on a reference to one
 * float; points and colours travel together in a Vec4. Typing is passed on to TweenTyping.
 */
#include "engine/tween/ui_tweens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace vantoria {
namespace {

// `number` is a field of `component`, which may be removed before its object is.
Tween TweenNumber(Component& component, float& number, float to, float seconds) {
    // The track only watches the object, and `number` dangles once the component is gone, so both
    // functions ask this Ref before they touch it. Without the component the getter gives 0 and
    // the setter does nothing.
    const Ref<Component> holder = component;
    const auto get = [holder, &number] { return Vec4{holder ? number : 0, 0, 0, 0}; };
    const auto set = [holder, &number](Vec4 value) {
        if (holder) number = value.x;
    };
    return TweenVector(component.object(), get, set, {to, 0, 0, 0}, seconds);
}

}  // namespace

Tween TweenFade(CanvasGroup& group, float alpha, float seconds) {
    return TweenNumber(group, group.alpha, alpha, seconds);
}

Tween TweenFade(Graphic& graphic, float alpha, float seconds) {
    return TweenNumber(graphic, graphic.color.a, alpha, seconds);
}

// Alpha is one of the four numbers, so this and a TweenFade on the same graphic overwrite each
// other's opacity.
Tween TweenColor(Graphic& graphic, Color color, float seconds) {
    const Ref<Graphic> target = graphic;
    const auto get = [target] { return target->color.rgba(); };
    const auto set = [target](Vec4 value) { target->color = {value.r, value.g, value.b, value.a}; };
    return TweenVector(graphic.object(), get, set, color.rgba(), seconds);
}

Tween TweenText(Text& label, std::string text, float seconds) {
    const auto set = [target = Ref<Text>(label)](std::string_view typed) { target->SetText(typed); };
    // Done when the tween is made and not at its first step, so the old text does not linger
    // through a delay or an earlier part of a sequence.
    label.SetText("");
    return TweenTyping(label.object(), std::move(text), seconds, set);
}

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 position, float seconds) {
    const Ref<RectTransform> target = rect;
    const auto get = [target] { return Vec4{target->anchoredPosition, 0, 0}; };
    const auto set = [target](Vec4 value) { target->anchoredPosition = value; };
    return TweenVector(rect.object(), get, set, {position, 0, 0}, seconds);
}

Tween TweenAnchoredAxis(RectTransform& rect, int axis, float coordinate, float seconds) {
    // Refers to one coordinate only, so tweens of x and y can overlap, while TweenAnchoredPosition
    // writes both.
    return TweenNumber(rect, rect.anchoredPosition[axis], coordinate, seconds);
}

Tween TweenLocalPosition(RectTransform& rect, Vec2 position, float seconds) {
    const Ref<RectTransform> target = rect;
    const auto get = [target] { return Vec4{target->localPosition(), 0, 0}; };
    const auto set = [target](Vec4 value) { target->SetLocalPosition(value); };
    return TweenVector(rect.object(), get, set, {position, 0, 0}, seconds);
}

Tween TweenScreenPosition(RectTransform& rect, Vec2 point, float seconds) {
    const Ref<RectTransform> target = rect;
    // The start is read in screen space like the target, so the way between them is straight on
    // the screen.
    const auto get = [target] { return Vec4{target->screenPosition(), 0, 0}; };
    const auto set = [target](Vec4 value) { target->SetScreenPosition(value); };
    return TweenVector(rect.object(), get, set, {point, 0, 0}, seconds);
}

}  // namespace vantoria
