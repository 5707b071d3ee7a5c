#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace vantoria {

class Actor;

// Implemented on the object of a detector's caller.
class DetectionReceiver {
public:
    virtual void OnTargetDetected(Actor& target) = 0;
    virtual void OnTargetLost(Actor& target) = 0;

protected:
    ~DetectionReceiver() = default;
};

// Searches for targets in the physics world: once through the static queries, or again and again as a member of the
// component that runs it. A target is of another side than the caller, or hostile to all.
class Detector {
public:
    Ref<Actor> target;
    float updateInterval = 1;
    float t_detecionLost = 3;  // How long a target out of sight is kept.
    LayerMask lMask = 0;
    Ref<Object> tr;         // Where it looks from.
    Ref<Component> caller;  // Runs the loops, so it must own the detector.

    virtual ~Detector() = default;

    // The nearest in front of `tr`.
    static Actor* GetClosestActor(std::string_view callerTag, Vec3 pos, const Object& tr, float dist, LayerMask lMask);
    static Actor* GetClosestActor(std::string_view callerTag, Vec3 pos, const Object& tr, float dist, LayerMask lMask,
                                  const Actor& exception);
    static Actor* GetClosestActor(std::string_view callerTag, Vec3 pos, const Object& tr, float dist, LayerMask lMask,
                                  float minDot);
    // All in front of `tr`, the nearest first.
    static std::vector<Object*> GetClosestTargets(std::string_view callerTag, Vec3 pos, const Object& tr, float dist,
                                                  LayerMask lMask);
    // Any whose tag is not the caller's.
    static Actor* GetRandomActor(std::string_view callerTag, Vec3 pos, float dist, LayerMask lMask);
    // The last within the cone. `colliders` receives all within the distance.
    static Actor* GetFrontActor(std::string_view callerTag, const Object& tr, float dist, float minDot, LayerMask lMask,
                                std::vector<Collider*>& colliders);

    // The search ends at a detection, and does not begin again by itself.
    virtual void ToggleUpdate(bool isOn);
    virtual void TryFindTarget() {}
    virtual void CheckTargetValidity() {}

protected:
    Detector() = default;

    // The nearest object of another side than the caller's, other than `skipped` and within the cone.
    Object* FindNearest(float dist, const Object& skipped, float minDot) const;
    void Detect(Actor* found);
    void Lose(bool needsReceiver);
    float DistanceToTarget() const;

    float t0_detecionLost = 0;

private:
    Routine Search();
    Routine WatchTarget();

    RoutineHandle searching, watching;
    bool isOnUpdateTryFindTarget = false;
};

class DetectorOnlyDistance : public Detector {
public:
    float dist = 10;
    float lostDist = 30;

    void TryFindTarget() override;
    void CheckTargetValidity() override;
};

class DetectorDistAndAngle : public Detector {
public:
    float dist = 35;
    float lostDist = 30;
    float largestDot = 0.8F;

    void TryFindTarget() override;
    void CheckTargetValidity() override;
};

// Keeps whoever it can see, of any side, and tells nobody.
class DetectorDistAngRay : public Detector {
public:
    float dist = 10;
    float largestDot = 0.8F;
    LayerMask lMask_ray = 0;

    void TryFindTarget() override;

private:
    Actor* Sight() const;

    Ref<Actor> lastDetectedActor;
};

}  // namespace vantoria
