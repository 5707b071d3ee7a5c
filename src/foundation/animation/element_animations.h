#pragma once

// Small animations that run by themselves on one interface element.
#include "engine/core/curve.h"
#include "engine/tween/tween.h"

namespace vantoria {

class Graphic;
class Image;
class Toggle;

// Pulses in alpha and size at real speed, but stands still while the game is paused.
class UiAni : public Component {
public:
    Curve aCurve_alpha{{{0, 1}}};
    Curve aCurve_scale;  // Added to 1.
    float speed = 1;
    bool isOneTime = false;

    static void Describe(Type<UiAni>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    Ref<Graphic> cr;
    float t = 0;
};

// Blinks its image between white and a colour, and spins a node.
class JAniSimple : public Component {
public:
    Vec3 rotateBy;  // Degrees a second.
    Ref<Object> target;
    Color TargetColor;

    static void Describe(Type<JAniSimple>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
};

// A ticker: slides to TargetLoc, jumps to StartLoc and slides again.
class SimpleTextMove : public Component {
public:
    Vec2 TargetLoc, StartLoc;
    float TargetSpeed = 1;  // The seconds that one pass takes.

    static void Describe(Type<SimpleTextMove>& type);

private:
    void OnStart() override { Slide(); }
    void Slide();
};

// A side menu that a toggle slides in and out.
class ToggleMenu : public Component {
public:
    Ref<Toggle> tglOpenClose;
    Ref<Image> imgOpen, imgClose;
    float openX = -30, closedX = 160;

    static void Describe(Type<ToggleMenu>& type);

    void ToggleOpenClose(bool on);

private:
    void OnStart() override;
    void ShowImages(bool on);

    Tween slide;
};

}  // namespace vantoria
