/*
 * Turns wishes such as a stick deflection or a held button into the touches, key presses and tilt
 * that the game reads. SteeringThumb picks the way by the kind of controller the battle has, and
 * ButtonFinger looks its button up on the screen. Both work through Finger, which remembers
 * whether it is down and reports only changes.
 */
#include "drive/thumbs.h"

#include "battle/controls/ui_virtual_controller.h"
#include "drive/buttons.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/ui/rect_transform.h"

namespace vantoria::drive {
namespace {

// In shares of the screen: on the left half, and clear of every panel.
constexpr Vec2 kStickPlace{0.16F, 0.3F};
constexpr Vec2 kTiltTouchPlace{0.3F, 0.3F};
// The pad and the keys are all or nothing, so they are left alone for less than this.
constexpr float kLeastDeflection = 0.25F;
constexpr float kFullTilt = 1.0F / 35;
constexpr float kSecondsBetweenPresses = 0.3F;

int Sign(float value) {
    return std::abs(value) < kLeastDeflection ? 0 : value > 0 ? 1 : -1;
}

}  // namespace

// A finger that is already at the target reports nothing, so this can be called every frame.
void Finger::MoveTo(Vec2 target) {
    if (point == target) return;
    Input::Get().ReportTouch(id, point ? TouchPhase::Moved : TouchPhase::Began, target);
    point = target;
}

void Finger::Lift() {
    if (point) Input::Get().ReportTouch(id, TouchPhase::Ended, *point);
    point.reset();
}

void SteeringThumb::Update() {
    UiVirtualController* controller = UiVirtualController::ins.get();
    const bool steers = controller && controller->isActiveAndEnabled() && deflection != Vec2{};
    // Runs with a zero wish as well, so that keys still held come up when the controller changes
    // or steering stops.
    HoldKeys(steers && controller->useKeyboard ? deflection : Vec2{});
    if (!steers || controller->useKeyboard) {
        // The tilt is levelled once, on the first frame that no longer steers or that steers by
        // the keys.
        if (std::exchange(isTilted, false)) Input::Get().ReportAcceleration({});
        finger.Lift();
    } else if (const auto* stick = dynamic_cast<UiVirtualControllerJoystic*>(controller)) {
        HoldStick(stick->isMovePressed);
    } else if (const auto* pad = dynamic_cast<UiVirtualControllerJoypad*>(controller)) {
        HoldPad(RectTransform::Of(pad->object()), pad->deadZoneRadius);
    } else {
        HoldTilt();
    }
}

// Takes several frames: the finger comes down at the base, and only once the stick reports its
// grip does it slide to the deflection. Without a grip it lifts and starts over.
void SteeringThumb::HoldStick(bool isGripped) {
    const Vec2 base = Screen::Get().size() * kStickPlace;
    if (!finger.isDown()) {
        finger.MoveTo(base);
    } else if (isGripped) {
        finger.MoveTo(base + ClampLength(deflection, 1) * UiVirtualControllerJoystic::kReachInPixels);
    } else {
        finger.Lift();  // Something was in the way when it came down.
    }
}

void SteeringThumb::HoldPad(RectTransform& pad, float deadZoneRadius) {
    if (length(deflection) < kLeastDeflection) return finger.Lift();
    // Just outside the dead zone, as only the direction matters to the pad.
    finger.MoveTo(pad.LocalToScreen(Normalized(deflection) * deadZoneRadius * 1.2F));
}

void SteeringThumb::HoldTilt() {
    isTilted = true;
    // A deflection of 0.7 gives a tilt of 0.02. Only sideways goes by tilt; upwards is a touch,
    // held or not.
    Input::Get().ReportAcceleration({deflection.x * kFullTilt, 0, 0});
    if (deflection.y > 0) {
        finger.MoveTo(Screen::Get().size() * kTiltTouchPlace);
    } else {
        finger.Lift();
    }
}

void SteeringThumb::HoldKeys(Vec2 wanted) {
    constexpr const char* kKeys[2][2] = {{"Left", "Right"}, {"Down", "Up"}};
    for (int axis = 0; axis < 2; ++axis) {
        const int now = Sign(wanted[axis]);
        const int before = std::exchange(heldKeys[axis], now);
        if (now == before) continue;
        // The old key comes up before the new one goes down, so going from -1 to 1 never holds
        // "Left" and "Right" together.
        if (before != 0) Input::Get().ReportKey(kKeys[axis][before > 0], false);
        if (now != 0) Input::Get().ReportKey(kKeys[axis][now > 0], true);
    }
}

void ButtonFinger::Hold(bool isWanted) {
    if (!isWanted) {
        finger.Lift();
    } else if (!finger.isDown()) {
        Press();
    }
}

void ButtonFinger::Tap(bool isWanted) {
    // A finger that is down is always lifted here, even while the tap is still wanted; the next
    // press then waits for nextTry.
    Hold(isWanted && !finger.isDown());
}

void ButtonFinger::Press() {
    // Unscaled time keeps the taps going while the battle stands still. The wait also follows a
    // failed try, so a button that is not there is looked for every 0.3 s at most.
    if (Time::unscaledTime() < nextTry) return;
    nextTry = Time::unscaledTime() + kSecondsBetweenPresses;
    const auto button = FindButton(what);
    if (button && button->enabled()) finger.MoveTo(button->tapPoint);
}

}  // namespace vantoria::drive
