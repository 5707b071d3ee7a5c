#pragma once

#include "drive/thumbs.h"
#include "engine/core/ref.h"

namespace vantoria {
class Actor;
class Flight;
}  // namespace vantoria

namespace vantoria::drive {

// Plays as someone on a first flight: turns the nose gently towards the marker, holds the gun down whenever an enemy
// is what it heads for, and reads every tutorial before tapping it away. It never boosts, brakes, rolls or launches,
// and it does not look out for hills: a stage that kills it is unfair to a beginner.
class NewcomerPilot {
public:
    explicit NewcomerPilot(SteeringThumb& thumb) : thumb(thumb) {}

    // Before every frame.
    void Update();
    void LetGo();

private:
    const Actor* Goal(const Flight& plane) const;
    bool WantsToFire(const Flight& plane, const Actor& goal) const;

    SteeringThumb& thumb;
    ButtonFinger gun{2101, "btn_weapon0"}, tutorial{2102, "Tutorial.Next"};
};

}  // namespace vantoria::drive
