#pragma once

#include "combat/units/roamer.h"
#include "combat/vehicles/vehicle.h"

namespace vantoria {

// Whether a vehicle on land would drive into the sea by going on that way.
bool IsShoreAhead(Vec3 position, Vec3 direction);

// Drives towards a point, backwards when that is behind it. Its gun is a turret that it carries.
class Tank : public Vehicle, public Roamer {
public:
    Vec3 targetPos;
    float advance = 0;  // How far ahead of its first place it heads for, until it is sent somewhere.

    static void Describe(Type<Tank>& type);

    void HeadFor(Vec3 point) override { targetPos = point; }
    void OnInputUpdate(Vec2 move, float dt) override;
    void OnHit(const DmgInfo& d) override;
    // From one point of the navigation graph nearby to the next, for as long as it runs.
    Routine Wander();

private:
    void OnCreate() override;
    void OnStep() override;
    void CheckAsset(AssetCheck& check) const;
};

// A test rig for wheels, worked from the keyboard. No battle has one.
class Car : public Component {
public:
    std::array<float, 4> motorTorques{};

private:
    void OnUpdate() override;
};

}  // namespace vantoria
