#pragma once

#include "drive/pilot.h"
#include "drive/thumbs.h"

namespace vantoria::drive {

// Plays as someone on a first flight: turns the nose gently towards the marker, holds the gun down whenever an enemy
// is what it heads for, and reads every tutorial before tapping it away. It never boosts, brakes, rolls or launches,
// and it does not look out for hills: a stage that kills it is unfair to a beginner.
class NewcomerPilot : public Pilot {
public:
    explicit NewcomerPilot(SteeringThumb& thumb) : thumb(thumb) {}

    void Update() override;
    void LetGo() override;

private:
    SteeringThumb& thumb;
    ButtonFinger gun{2101, "btn_weapon0"}, tutorial{2102, "Tutorial.Next"};
};

}  // namespace vantoria::drive
