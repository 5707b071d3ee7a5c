#pragma once

#include "combat/vehicles/vehicle.h"

namespace vantoria {

// A ship that sails after its nearest enemy, round the islands, and goes down with all its turrets.
class BattleShip : public Vehicle {
public:
    bool isAnchored = false;  // It stays where it is placed.
    Vec3 targetPos;           // The next waypoint,
    float dist = 0;           // and how far off that is.
    bool hasAStar = false;

    static void Describe(Type<BattleShip>& type);

    void Start() override;
    void OnInputUpdate(Vec2 move, float dt) override;
    void OnHit(const DmgInfo& d) override;
    // From one stretch of open water nearby to the next, for as long as it runs.
    Routine Wander();

private:
    void OnCreate() override;
    void OnStep() override;
    float StatMultiple(bool hasBossMark) const override;
    Routine IEnum_onDestroy() override;

    Routine IEnum_checkEnemy();
    Routine MoveTo(Vec3 point);
    void RequestPath(Vec3 point);
    void CheckAsset(AssetCheck& check) const;

    std::optional<std::vector<Vec3>> path;  // Nothing while the graph has yet to answer.
    RoutineHandle hunting;
};

}  // namespace vantoria
