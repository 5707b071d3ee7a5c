#pragma once

#include "engine/scene/component.h"

namespace vantoria {

// Keeps a panel that fills the screen clear of notches and rounded corners, also when the phone is turned.
class SafeArea : public Component {
public:
    bool useLeft = true, useBottom = true, useRight = true, useTop = true;

    static void Describe(Type<SafeArea>& type);

    void Refresh();
    Rect GetSafeArea() const;
    void ApplySafeArea(Rect area);

private:
    void OnCreate() override { Refresh(); }
    void OnUpdate() override { Refresh(); }
    Routine Apply(Rect area);

    Rect lastSafeArea;
    Vec2 lastScreenSize;
    bool isApply = false;
};

// Gives its camera a picture of 16 to 10, with bands at two sides.
class CameraResolution : public Component {
public:
    static void Describe(Type<CameraResolution>& type);

private:
    void OnCreate() override;
};

}  // namespace vantoria
