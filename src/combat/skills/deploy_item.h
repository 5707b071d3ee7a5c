#pragma once

#include "combat/vehicles/vehicle.h"

namespace vantoria {

class Explosion;

// A mine or a drone. One that a vehicle drops is flung clear of it first; one that is placed in a stage arms itself.
class DeployItem : public Vehicle {
public:
    float life = 10;
    Ref<Object> lightGo;
    bool isFollowing = false;
    float activeRadius = 0;
    float followingSpeed = 0;
    bool isExplosive = false;
    float checkRadius = 100;
    float explosionDelay = 1;
    Ref<Explosion> explosionP;
    bool hasWeapon = false;
    Ref<Actor> targetToFollow;
    bool isReadyToExplosion = false;

    static void Describe(Type<DeployItem>& type);

    using Vehicle::Init;
    // For one that has just been taken from the pool.
    void Init(Vehicle& vehicle);
    // A placed one has not been through Init.
    void Start() override;

private:
    void OnStep() override;

    void Arm();
    void Follow(float dt);
    void CheckFuse(float dt);
    bool IsAnyoneNear();
    void Explode();
    void WorkWeapon();
    void Retire();
    Routine IEnum_light();
    void CheckAsset(AssetCheck& check) const;

    bool isArmed = false;
    bool checkExplosion = false;
    float t_life = 0;
    float t_check = 0;
    float t_following = 0;
    float t_explsoionDelay = 0;
    float lightInterval = 0;
    float t_deploy = 0;
    Vec3 initVel, vel, diff;
    std::vector<Collider*> nearby;
    RoutineHandle blinking;
};

// The skill of dropping some: it does so each time that its object is switched on.
class SkillDeploy : public Component {
public:
    Ref<DeployItem> itemP;
    int count = 1;
    float interval = 0.5F;

    static void Describe(Type<SkillDeploy>& type);

private:
    void OnEnable() override { Run(Drop()); }
    Routine Drop();
};

}  // namespace vantoria
