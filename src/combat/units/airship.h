#pragma once

#include "combat/vehicles/vehicle.h"

namespace vantoria {

// Cruises in a wide circle at the height that it is given, and falls burning with all its turrets. Until then only
// its body's drag holds it up.
class Airship : public Vehicle {
public:
    float cruiseSpeed = 9;
    float circleRadius = 350;

    static void Describe(Type<Airship>& type);
    void OnHit(const DmgInfo& d) override;

private:
    void OnStep() override;
};

}  // namespace vantoria
