#pragma once

#include <array>

#include "combat/actors/destroyable.h"
#include "engine/scene/binding.h"
#include "engine/tween/tween.h"

namespace vantoria {

class ParticleSystem;
class SkyWhale;

// Plays the sky whale's three acts, its entrance, its flight and its death, and burns its turrets as it is hurt. A
// whale appears only once: what comes back after a flight is a new one, with the wounds that the flow manager kept.
// Its first child is its body.
class Behemoth : public Component, public ActorWatcher {
public:
    static constexpr float kHitPoints = 50000;

    static inline Ref<Behemoth> ins;

    Ref<Object> FireObject;
    // The portal: its whirl, the flash as the whale passes, and the storm around it.
    Ref<ParticleSystem> BehemothSpawnParticle1, BehemothSpawnParticle2, BehemothSpawnParticle3;
    std::array<Ref<ParticleSystem>, 5> deathExplosions;
    Ref<ParticleSystem> Explosion6;  // Closes every act.
    Ref<Object> LeftpropellerTr, RightpropellerTr;
    std::vector<Ref<Object>> Turrets;     // In the order in which they are lost.
    Vec3 LocTemp, RotTemp;                // The camera's offset and its angles, in the entrance and the death.
    Vec3 arrivalPortal, departurePortal;  // From where the whale is as the act begins.
    Binding onAppear, onFlee;

    float poolDamaged = 0;  // Towards the loss of the next turret.
    int DamageIndex = 0;
    bool PlayBehemothAct = false;  // Hits shake the camera only while this is set.
    bool WingsDestroyed = false;
    bool RunAway = false;

    static void Describe(Type<Behemoth>& type);

    void StartBehemothComing();
    // These two do nothing unless the whale is fighting.
    void RunAwayAct();
    void DestroyAct();
    void ComponentDestroyer(float damage);
    void DestroyWings();

    void Phase2();
    void Phase3();
    void EndPhase();
    void EndPlayBehemothAct();

    void OnActorStarted() override;

private:
    enum class Act { None, Entering, Fighting, Fleeing, Dying, Gone };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void CheckAsset(AssetCheck& check) const;

    void Begin(Act next);
    std::array<Ref<ParticleSystem>, 4> looseEffects() const;
    void OpenPortal(Vec3 offset);
    void SweepPortal(float toDepth);
    void ClosePortal(float afterSeconds);
    void Jump(float depth);
    void Appear();
    void Leave();

    void TakeScreen();
    void HoldScreen();
    void ReturnScreen();

    Routine BurnLostTurrets(size_t count);
    Vec3 BurnTurret(Object& turret, void (*lose)(Object&));
    void DestroyTurrets(bool isKilled);

    Ref<SkyWhale> whale;
    Act act = Act::None;
    bool isReturning = false;
    bool hasScreen = false;
    Pose cameraFrom, cameraGoal;
    float cameraSeconds = 0;
};

}  // namespace vantoria
