#pragma once

#include "combat/actors/destroyable.h"

namespace vantoria {

class Animator;
class Material;
class ParticleSystem;

// A tank of the battle on the ground, which drives up to one of the other side's and trades shots with it.
class Tank_Campain : public Component, public ActorWatcher {
public:
    enum class TanksStates { Idle, Attack, Die, Evade, Move };

    Ref<Tank_Campain> Target;
    float DistanceFromTarget = 0;
    float TargetDistance = 150;
    float DistanceOffset = 0;
    Ref<Rigidbody> rb;
    Ref<Animator> animator;
    Ref<ParticleSystem> ptc_Fire, ptc_Hit;
    int HP = 5;                                        // Counts the shots taken. Its life is its actor's.
    int Targetindex = 2;                               // How many more tanks may pick it.
    std::vector<std::shared_ptr<Material>> materials;  // The enemy's, and the allies'.
    std::vector<Ref<Object>> parts;
    bool bDead = false;
    float AttackDelay = 0;
    float ThinkDelay = 0;
    TanksStates stat = TanksStates::Idle;

    static void Describe(Type<Tank_Campain>& type);

    // For its firing animation.
    void Attack();
    void EndAttack();
    void PlayHitEffect(Actor& attacker);

    void OnActorStarted() override { Start(); }
    void OnActorKilled(const DmgInfo&) override { bDead = true; }

private:
    void OnStart() override { Start(); }
    void OnUpdate() override { TurnToTarget(); }
    void OnLateUpdate() override;

    void Start();
    void Paint();
    void LookForTarget();
    void Fight();
    void Fire();
    void Drive();
    void TurnToTarget();
    void CheckAsset(AssetCheck& check) const;

    float secondsToNextSearch = 0;
};

}  // namespace vantoria
