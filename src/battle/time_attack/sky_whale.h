#pragma once

#include "combat/vehicles/vehicle.h"
#include "engine/scene/binding.h"

namespace vantoria {

// The whale as an actor: its hit points and its slow swim. What hits lead to is bound in its template, and played by
// the Behemoth beside it.
class SkyWhale : public Vehicle {
public:
    // Outside the fight it is on its way through a portal, where nothing reaches it.
    bool isFighting = false;

    static void Describe(Type<SkyWhale>& type);

    void OnHit(const DmgInfo& d) override;
    // For a whale that comes back hurt.
    void Resume(float hp);

private:
    void OnStep() override;
    Routine IEnum_onDestroy() override;
    void CheckAsset(AssetCheck& check) const;

    Binding onDamaged;  // With the damage.
    Binding onCrippled;
    Binding onKilled;
    float crippledBelow = 0;  // Hit points.
    float cruiseSpeed = 0;
    Vec3 fallVelocity, fallSpin;  // In its own axes.
};

}  // namespace vantoria
