#pragma once

// Ready-made animations of numbers and objects. Those of interface elements are in engine/tween/ui_tweens.h.
#include "engine/tween/tween.h"

namespace vantoria {

// A counter: reports each value on the way, the last being exactly `to`.
Tween TweenValue(Object& owner, float from, float to, float seconds, std::function<void(float)> set);
Tween DelayedCall(Object& owner, float seconds, std::function<void()> callback);

Tween TweenMove(Object& object, Vec3 position, float seconds);
Tween TweenLocalMove(Object& object, Vec3 position, float seconds);
// Along one axis (0 is x, 1 is y, 2 is z), leaving the others to whatever else moves the object.
Tween TweenMoveAxis(Object& object, int axis, float coordinate, float seconds);
Tween TweenLocalMoveAxis(Object& object, int axis, float coordinate, float seconds);
Tween TweenScale(Object& object, Vec3 scale, float seconds);
// Through the full Euler angles, so 720 is two turns.
Tween TweenRotate(Object& object, Vec3 angles, float seconds);
// The short way round. It takes no From.
Tween TweenRotation(Object& object, Quat rotation, float seconds);

// Springs out by `punch` and settles back. Vibrato is swings a second, and elasticity is how far it swings the other
// way, from 0 to 1.
Tween TweenPunchScale(Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

// Reports more and more of the text, a character at a time and at an even pace. It never cuts a tag like <color=#fff>.
Tween TweenTyping(Object& owner, std::string text, float seconds, std::function<void(std::string_view)> set);

}  // namespace vantoria
