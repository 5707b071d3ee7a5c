#pragma once

#include "drive/pilot.h"
#include "drive/thumbs.h"
#include "engine/core/ref.h"

namespace vantoria {
class Actor;
class Flight;
}  // namespace vantoria

namespace vantoria::drive {

// Plays a battle as a fair player would. It knows what the display shows and what lies ahead of the plane, and it acts
// only through the stick and the buttons.
class TestPilot : public Pilot {
public:
    explicit TestPilot(SteeringThumb& thumb) : thumb(thumb) {}

    void Update() override;
    void LetGo() override;

private:
    struct Intent {
        Vec2 stick;
        bool fires = false, launches = false, boosts = false, brakes = false, evades = false, repairs = false;
    };

    Intent Decide(const Flight& plane);
    void Carry(const Intent& intent);
    void ChooseTarget(const Flight& plane);
    Vec3 Approach(const Flight& plane, Vec3 goal, Intent& intent);
    Vec3 Attack(const Flight& plane, Intent& intent);
    Vec3 Strafe(const Flight& plane, Intent& intent);
    void BreakOff(Vec3 heading, float seconds);

    SteeringThumb& thumb;
    ButtonFinger gun{2001, "btn_weapon0"}, launcher{2002, "btn_weapon1"}, boost{2003, "btn_boost"};
    ButtonFinger brake{2004, "btn_break"}, evade{2005, "btn_evade"}, repair{2006, "btn_item"};
    ButtonFinger tutorial{2007, "Tutorial.Next"}, dialogue{2008, "UiCharacterDialogue.NextDialogue"};

    Ref<Actor> target;
    Vec3 breakOffHeading;
    double breakOffUntil = 0;
    double turningSince = 0;  // When the goal was last anywhere near the nose.
    bool isBoosting = false;
    bool isExtending = false;  // Flying off, to come round for another run.
};

// The objective mark that the player is to head for, or none.
Actor* MarkedObjective();

}  // namespace vantoria::drive
