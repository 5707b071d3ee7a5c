#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace vantoria {
class RectTransform;
}

namespace vantoria::drive {

// One finger on the glass.
class Finger {
public:
    explicit Finger(int id) : id(id) {}

    bool isDown() const { return point.has_value(); }
    // Comes down there first when it is up.
    void MoveTo(Vec2 target);
    void Lift();

private:
    int id;
    std::optional<Vec2> point;
};

// Holds whichever controller the battle has at a deflection, the way a player would have to: by touch, by tilt or by
// the keys.
class SteeringThumb {
public:
    explicit SteeringThumb(int fingerId) : finger(fingerId) {}

    Vec2 deflection;  // Zero lets go.

    // Before every frame.
    void Update();

private:
    void HoldStick(bool isGripped);
    void HoldPad(RectTransform& pad, float deadZoneRadius);
    void HoldTilt();
    void HoldKeys(Vec2 wanted);

    Finger finger;
    glm::ivec2 heldKeys{};
    bool isTilted = false;
};

// A finger that belongs to one button, and leaves it alone while it is covered or disabled.
class ButtonFinger {
public:
    ButtonFinger(int fingerId, std::string what) : finger(fingerId), what(std::move(what)) {}

    void Hold(bool isWanted);
    // Comes down at one call and lifts at the next, with a breath between two taps.
    void Tap(bool isWanted);

private:
    void Press();

    Finger finger;
    std::string what;
    double nextTry = 0;
};

}  // namespace vantoria::drive
