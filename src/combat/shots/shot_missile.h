#pragma once

#include "combat/shots/shot.h"

namespace vantoria {

class Explosion;
class ParticleSystem;
class TrailRenderer;

// Drops from the wing, gathers speed and, when guided, chases its target for as long as that stays ahead of it.
class ShotMissile : public Shot {
public:
    bool isGuided = false;
    float maxRotDamp = 10;
    float speedToMaxDamp = 8;
    float minDot = 0.5F;  // A target further off its nose than this is lost.
    float guideStartTime = 2;
    float rayRadius = 0;
    float freeDropDuration = 0.2F;
    Ref<ParticleSystem> ptc;
    Ref<Explosion> explosionP;  // Does the damage in its place.
    std::vector<Ref<TrailRenderer>> trails;

    static void Describe(Type<ShotMissile>& type);

    void Init(const DmgInfo& packet) override;
    void LoseTarget() override;
    // Jams it: it loses its target and wanders.
    void ApplyECM();

private:
    void OnStep() override;
    void Steer(float dt);
    void Wander(float dt);
    void Fly(float dt);
    void Strike(const RayHit& hit);
    void EndFlight();

    float speed = 0;
    float rotateDamp = 0;
    Vec3 targetOffset;
    bool isOnECM = false;
    float t_ecm = 0;
    Vec3 randDir, randDirL;  // The turn that jamming asks for, and that turn eased.
};

}  // namespace vantoria
