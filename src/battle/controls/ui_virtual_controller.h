#pragma once

// The ways of steering. The director passes the active one's `move` to the plane in every physics step.
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace vantoria {

class RectTransform;
struct Touch;

class UiVirtualController : public Component {
public:
    static inline Ref<UiVirtualController> ins;

    Vec2 move;
    bool useKeyboard = false;

    static void Describe(Type<UiVirtualController>& type);

protected:
    void OnCreate() override;
    void OnDisable() override;
    virtual void UpdateInput() {}

private:
    void OnUpdate() override;

    bool isForceNotUseKeyboard = false;
};

// A fixed pad that gives a direction only. A press on its middle drags it to a new place, which is remembered.
class UiVirtualControllerJoypad : public UiVirtualController, public PointerListener, public DragListener {
public:
    float deadZoneRadius = 150;

    static void Describe(Type<UiVirtualControllerJoypad>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    // False inside the dead zone.
    bool SteerTowards(Vec2 screenPoint);

    bool isMovingMode = false;
};

// A stick that appears under the thumb, anywhere on the left half of the screen.
class UiVirtualControllerJoystic : public UiVirtualController {
public:
    // How far the finger goes for a full deflection.
    static constexpr float kReachInPixels = 100;

    Vec2 look;  // The movement of a finger on the right half.
    bool isMovePressed = false, isLookPressed = false;

    static void Describe(Type<UiVirtualControllerJoystic>& type);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void UpdateInput() override;
    void Begin(const Touch& touch);
    void FollowMoveFinger(const Touch& touch);
    void FollowLookFinger(const Touch& touch);
    void Release();

    Ref<RectTransform> rt_imgBg, rt_imgJoystic;
    Vec2 initPos;               // Where the base rests.
    Vec2 basePoint, knobPoint;  // In pixels, while a finger is on the stick.
    int moveTouchId = 0, lookTouchId = 0;
};

// Tilting the phone turns; touching the screen climbs and letting go dives.
class UiVirtualControllerSensor : public UiVirtualController {
    void UpdateInput() override;
};

// Switches on the one of its controllers that the device asks for.
class ControllerChoice : public Component {
public:
    static void Describe(Type<ControllerChoice>& type);

private:
    void OnCreate() override;

    Ref<UiVirtualController> stick, pad, tilt;
};

}  // namespace vantoria
