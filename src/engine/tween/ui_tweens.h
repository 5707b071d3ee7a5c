#pragma once

// Ready-made animations of interface elements. Each is owned by the element's object.
#include "engine/tween/tweens.h"

namespace vantoria {

class CanvasGroup;
class Graphic;
class RectTransform;
class Text;

Tween TweenFade(CanvasGroup& group, float alpha, float seconds);
// Of an image or a text.
Tween TweenFade(Graphic& graphic, float alpha, float seconds);
Tween TweenColor(Graphic& graphic, Color color, float seconds);
// Empties the text and types it in.
Tween TweenText(Text& label, std::string text, float seconds);

// An element is placed by its rectangle, so TweenMove and TweenLocalMove do nothing for it. Axis 0 is x and 1 is y.
Tween TweenAnchoredPosition(RectTransform& rect, Vec2 position, float seconds);
Tween TweenAnchoredAxis(RectTransform& rect, int axis, float coordinate, float seconds);
Tween TweenLocalPosition(RectTransform& rect, Vec2 position, float seconds);
Tween TweenScreenPosition(RectTransform& rect, Vec2 point, float seconds);

}  // namespace vantoria
