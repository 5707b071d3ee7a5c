#pragma once

#include "combat/shots/shot.h"

namespace vantoria {

class LineRenderer;
class ParticleSystem;
class TrailRenderer;

// A shot that tests a stretch of its path every few steps, and may bounce off or pass through what it meets.
class RayShot : public Shot {
public:
    Ref<LineRenderer> line;  // A tracer.
    int reflectCnt = 0;
    int penatrateCnt = 0;
    float dmgReduceRateOnReflect = 0.1F;
    float dmgReduceRateOnPenatrate = 0.2F;
    float dt_rayCheck = 0.05F;  // Seconds between two tests.

    static void Describe(Type<RayShot>& type);
    void Init(const DmgInfo& packet) override;

protected:
    // Counts the step, and tells whether the shot is still in flight.
    bool Age(float dt);
    bool IsCastDue(float dt);
    // Moves on by a step, or as far as the hit that ends the flight.
    void Advance(Vec3 displacement, const std::optional<RayHit>& hit);
    void DrawTracer();

    LayerMask lmask_attackable = 0;
    Vec3 lPos;  // Where the tracer starts.

private:
    virtual void EndFlight() = 0;
    void Stop();
    // Tells whether the hit ends the flight. A bounce turns the displacement.
    bool Strike(const RayHit& hit, Vec3& displacement);
    bool BounceOrPass(const RayHit& hit, Vec3& displacement);

    float t_dt = 0;
    int reflectsLeft = 0;
    int passesLeft = 0;
    bool isFlying = false;
};

// A bullet. With a target it flies straight at it.
class ShotFwdSimple : public RayShot {
public:
    Ref<TrailRenderer> trail;

    static void Describe(Type<ShotFwdSimple>& type);
    void Init(const DmgInfo& packet) override;

private:
    void OnStep() override;
    void EndFlight() override;
    void Fly(float dt);

    float alpha = 0;  // Of the tracer.
};

// A rocket or a bolt, which may curve towards its target until it has passed it.
class ShotUniversal : public RayShot {
public:
    bool isGuided = false;
    float rayRadius = 0;
    float maxRotDamp = 10;
    float speedToMaxDamp = 8;
    float passByDistZ = 1.2F;
    Ref<ParticleSystem> ptc;

    static void Describe(Type<ShotUniversal>& type);
    void Init(const DmgInfo& packet) override;

private:
    void OnStep() override;
    void EndFlight() override;
    void PickTarget();
    void Steer(float dt);
    void Fly(float dt);

    Vec3 targetOffset;
    Vec3 rayOldPos;  // Where it was at the last test.
    float rotateDamp = 0;
    bool isPassBy = false;
};

}  // namespace vantoria
