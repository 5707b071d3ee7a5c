/*
 * Turns keys, touches or tilt into the steering vector move. The base class reads the keyboard
 * where that is allowed and otherwise calls UpdateInput, which the stick and the tilt sensor fill
 * in; the pad works from pointer events instead. The stick also yields look, from a second finger
 * on the right half of the screen. ControllerChoice switches on the controller that the device
 * asks for.
 */
#include "battle/controls/ui_virtual_controller.h"

#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/device/preferences.h"
#include "engine/device/screen.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace vantoria {
namespace {

constexpr const char* kPadX = "VControllerPosX";
constexpr const char* kPadY = "VControllerPosY";

}  // namespace

void UiVirtualController::Describe(Type<UiVirtualController>& type) {
    type.Field("isForceNotUseKeyboard", &UiVirtualController::isForceNotUseKeyboard);
}

void UiVirtualController::OnCreate() {
    ins = this;
    // Settled once, at creation: a phone never steers by keyboard, and elsewhere
    // isForceNotUseKeyboard can rule it out.
    useKeyboard = !Device::Get().isPhone() && !isForceNotUseKeyboard;
}

void UiVirtualController::OnUpdate() {
    if (useKeyboard) {
        move = Input::Get().axes();
    } else {
        UpdateInput();
    }
}

// While the display is away nothing would report the finger's end, and the plane would keep turning.
void UiVirtualController::OnDisable() {
    move = {};
}

void UiVirtualControllerJoypad::Describe(Type<UiVirtualControllerJoypad>& type) {
    type.Inherit<UiVirtualController>();
    type.Field("deadZoneRadius", &UiVirtualControllerJoypad::deadZoneRadius);
}

void UiVirtualControllerJoypad::OnCreate() {
    UiVirtualController::OnCreate();
    const Preferences& saved = Preferences::Get();
    // Testing one key is enough, because OnPointerUp writes both together.
    if (saved.HasKey(kPadX)) {
        RectTransform::Of(object()).anchoredPosition = {saved.GetFloat(kPadX), saved.GetFloat(kPadY)};
    }
}

// Outside the dead zone only the direction counts, not the distance: with a radius of 20 the point
// (30, 40) gives (0.6, 0.8). Inside it, or right on its edge, move stays as it was and the result
// is false.
bool UiVirtualControllerJoypad::SteerTowards(Vec2 screenPoint) {
    const Vec2 point = RectTransform::Of(object()).ScreenToLocal(screenPoint);
    if (length(point) <= deadZoneRadius) return false;
    move = Normalized(point);
    return true;
}

void UiVirtualControllerJoypad::OnPointerDown(const PointerEvent& event) {
    // Where the press lands decides the whole gesture: in the dead zone it drags the pad about,
    // outside it steers.
    isMovingMode = !SteerTowards(event.position);
}

void UiVirtualControllerJoypad::OnDrag(const PointerEvent& event) {
    if (isMovingMode) {
        RectTransform::Of(object()).SetScreenPosition(glm::clamp(event.position, Vec2{}, Screen::Get().size()));
    } else {
        // The result is ignored, so a finger that slides into the dead zone keeps the last
        // direction.
        SteerTowards(event.position);
    }
}

void UiVirtualControllerJoypad::OnPointerUp(const PointerEvent&) {
    move = {};
    // Clears the mode and goes on to save only if the pad was being moved.
    if (!std::exchange(isMovingMode, false)) return;
    const Vec2 place = RectTransform::Of(object()).anchoredPosition;
    Preferences::Get().SetFloat(kPadX, place.x);
    Preferences::Get().SetFloat(kPadY, place.y);
}

void UiVirtualControllerJoystic::Describe(Type<UiVirtualControllerJoystic>& type) {
    type.Inherit<UiVirtualController>();
    type.Field("rt_imgBg", &UiVirtualControllerJoystic::rt_imgBg);
    type.Field("rt_imgJoystic", &UiVirtualControllerJoystic::rt_imgJoystic);
}

void UiVirtualControllerJoystic::OnCreate() {
    UiVirtualController::OnCreate();
    // The resting place that Release returns to. It has to be read before the first touch moves
    // the background.
    initPos = rt_imgBg->anchoredPosition;
}

// With the keyboard steering, the knob shows what the keys are doing.
void UiVirtualControllerJoystic::OnLateUpdate() {
    constexpr float kKnobTravel = 110;
    // The clamp keeps diagonals on the circle: keys at (1, 1) put the knob near (78, 78), not at
    // (110, 110).
    if (useKeyboard) rt_imgJoystic->anchoredPosition = ClampLength(move, 1) * kKnobTravel;
}

void UiVirtualControllerJoystic::OnDisable() {
    // Release clears move as well, which covers what the base class does here.
    Release();
    isLookPressed = false;
    look = {};
}

void UiVirtualControllerJoystic::UpdateInput() {
    for (const Touch& touch : Input::Get().touches()) {
        // A finger that ends counts wherever it is, or lifting it over a button would leave the stick held.
        if (!touch.hasEnded() && UiSystem::Get().IsOverInterface(touch.position)) continue;
        // A finger that began over the interface never gets this far in that phase, so it takes
        // neither role. One that slides over a button later is skipped there, and its last values
        // stand.
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
        } else if (isMovePressed && touch.fingerId == moveTouchId) {
            FollowMoveFinger(touch);
        } else if (isLookPressed && touch.fingerId == lookTouchId) {
            FollowLookFinger(touch);
        }
    }
}

void UiVirtualControllerJoystic::Begin(const Touch& touch) {
    // On a screen 1000 wide, an x of 500 looks and 499 moves.
    if (touch.position.x >= Screen::Get().size().x / 2) {
        lookTouchId = touch.fingerId;
        isLookPressed = true;
        look = {};
        return;
    }
    // Must come first, since it clears isMovePressed and puts the background back. A second finger
    // on this half takes over, and the id of the earlier one no longer matches.
    Release();
    moveTouchId = touch.fingerId;
    isMovePressed = true;
    basePoint = knobPoint = touch.position;
    rt_imgBg->SetScreenPosition(basePoint);
}

void UiVirtualControllerJoystic::FollowMoveFinger(const Touch& touch) {
    if (touch.hasEnded()) return Release();
    move = ClampLength((knobPoint - basePoint) / kReachInPixels, 1);
    knobPoint = touch.position;
    rt_imgJoystic->SetScreenPosition(knobPoint);
}

void UiVirtualControllerJoystic::FollowLookFinger(const Touch& touch) {
    isLookPressed = !touch.hasEnded();
    look = isLookPressed ? touch.delta : Vec2{};
}

void UiVirtualControllerJoystic::Release() {
    isMovePressed = false;
    move = {};
    rt_imgBg->anchoredPosition = initPos;
    rt_imgJoystic->anchoredPosition = {};
}

void UiVirtualControllerSensor::UpdateInput() {
    constexpr float kTiltGain = 35, kTiltEasing = 7;
    constexpr float kTouchedY = 2.5F, kUntouchedY = -1.5F;
    const Input& input = Input::Get();
    // Full deflection needs a reading of only 1/35, about 0.029. The easing covers 7 * deltaTime
    // of the gap, roughly 12 percent a frame at 60 frames a second.
    move.x = Lerp(move.x, std::clamp(input.acceleration().x * kTiltGain, -1.0F, 1.0F), Time::deltaTime() * kTiltEasing);
    // Not eased: the value jumps as soon as the pointer is pressed or let go.
    move.y = input.isPointerHeld() ? kTouchedY : kUntouchedY;
}

void ControllerChoice::Describe(Type<ControllerChoice>& type) {
    type.Field("stick", &ControllerChoice::stick);
    type.Field("pad", &ControllerChoice::pad);
    type.Field("tilt", &ControllerChoice::tilt);
}

// One kind is compared with three different values, so at most one of these objects ends up
// active.
void ControllerChoice::OnCreate() {
    const ControllerKind kind = Device::Get().controller;
    stick->object().SetActive(kind == ControllerKind::Stick);
    pad->object().SetActive(kind == ControllerKind::Pad);
    tilt->object().SetActive(kind == ControllerKind::Tilt);
}

}  // namespace vantoria
