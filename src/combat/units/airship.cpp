#include "combat/units/airship.h"

#include "combat/units/turret.h"
#include "engine/scene/type.h"

namespace vantoria {

void Airship::Describe(Type<Airship>& type) {
    type.Inherit<Vehicle>();
    type.Field("cruiseSpeed", &Airship::cruiseSpeed);
    type.Field("circleRadius", &Airship::circleRadius);
}

void Airship::OnStep() {
    const float travel = cruiseSpeed * Time::stepLength();
    const Pose pose = object().pose();
    const Quat heading = glm::normalize(AngleAxis(degrees(travel / circleRadius), kUp) * pose.rotation);
    object().SetPose({pose.position + pose.forward() * travel, heading});
}

void Airship::OnHit(const DmgInfo& d) {
    // The turrets go first, as the airship's own death may end the stage and with it the scoring.
    if (IsAlive() && d.dmg >= hpS->c) Turret::DestroyAllOn(object(), d);
    Vehicle::OnHit(d);
}

}  // namespace vantoria
