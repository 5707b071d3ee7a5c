/*
 * Finds targets by filtering the colliders in a sphere by side and direction. The static queries
 * do this once. In a running detector, ToggleUpdate starts Search on the caller, which repeats
 * TryFindTarget until Detect stores a target, tells the caller's object and starts WatchTarget;
 * that loop repeats CheckTargetValidity until Lose clears the target. DetectorDistAngRay goes
 * through neither Detect nor Lose, so finding a target does not end its search.
 */
#include "combat/actors/detector.h"

#include "combat/actors/side.h"
#include "data/actor.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"

namespace vantoria {
namespace {

constexpr float kFarthestSqr = 9999999;
constexpr float kOwnColliderSqr = 0.5F;  // Nearer than this, it is the caller itself.
// The dot of two directions of length 1 is never below -1, so this limit lets every angle through.
constexpr float kAnyAngle = -2;

std::vector<Object*> ObjectsWithin(Vec3 pos, float dist, LayerMask lMask) {
    std::vector<Collider*> colliders;
    Physics::Get().OverlapSphere(pos, dist, lMask, colliders);
    std::vector<Object*> objects;
    objects.reserve(colliders.size());
    for (const Collider* collider : colliders) objects.push_back(&collider->object());
    return objects;
}

// The tag H is a foe even to a caller tagged H, while two objects tagged A are not foes.
bool IsFoe(std::string_view callerTag, const Object& candidate) {
    return candidate.tag != callerTag || candidate.tag == kHostileSide;
}

// minDot is the cosine of the half-angle: 0.8 admits what lies within about 37 degrees of forward.
bool IsInCone(Vec3 pos, const Object& tr, Vec3 point, float minDot) {
    return dot(Normalized(point - pos), tr.forward()) > minDot;
}

// A caller tagged H passes IsFoe against itself, so distance has to drop it: with a square of 0.5,
// whatever lies within about 0.7 units of pos is left out. Objects behind pos go too.
std::vector<Object*> FoesInFront(std::string_view callerTag, Vec3 pos, const Object& tr, float dist, LayerMask lMask) {
    std::vector<Object*> found = ObjectsWithin(pos, dist, lMask);
    std::erase_if(found, [&](const Object* candidate) {
        const Vec3 offset = candidate->position() - pos;
        return !IsFoe(callerTag, *candidate) || SqrLength(offset) <= kOwnColliderSqr || dot(offset, tr.forward()) <= 0;
    });
    return found;
}

// Of two at one distance, the first.
Object* Nearest(const std::vector<Object*>& candidates, Vec3 pos) {
    Object* nearest = nullptr;
    float best = kFarthestSqr;
    for (Object* candidate : candidates) {
        const float sqrDist = SqrLength(candidate->position() - pos);
        if (sqrDist >= best) continue;
        best = sqrDist;
        nearest = candidate;
    }
    return nearest;
}

Actor* ActorOnOrAbove(const Object* object) {
    return object ? object->GetInParent<Actor>() : nullptr;
}

// Looks at the object itself only, so a collider on a child yields null, unlike with
// ActorOnOrAbove.
Actor* ActorOn(const Object* object) {
    return object ? object->Get<Actor>() : nullptr;
}

}  // namespace

Actor* Detector::GetClosestActor(std::string_view callerTag, Vec3 pos, const Object& tr, float dist, LayerMask lMask) {
    return GetClosestActor(callerTag, pos, tr, dist, lMask, kAnyAngle);
}

Actor* Detector::GetClosestActor(std::string_view callerTag, Vec3 pos, const Object& tr, float dist, LayerMask lMask,
                                 const Actor& exception) {
    std::vector<Object*> found = FoesInFront(callerTag, pos, tr, dist, lMask);
    std::erase(found, &exception.object());
    return ActorOnOrAbove(Nearest(found, pos));
}

Actor* Detector::GetClosestActor(std::string_view callerTag, Vec3 pos, const Object& tr, float dist, LayerMask lMask,
                                 float minDot) {
    std::vector<Object*> found = FoesInFront(callerTag, pos, tr, dist, lMask);
    std::erase_if(found, [&](const Object* foe) { return !IsInCone(pos, tr, foe->position(), minDot); });
    return ActorOnOrAbove(Nearest(found, pos));
}

std::vector<Object*> Detector::GetClosestTargets(std::string_view callerTag, Vec3 pos, const Object& tr, float dist,
                                                 LayerMask lMask) {
    std::vector<Object*> found = FoesInFront(callerTag, pos, tr, dist, lMask);
    std::ranges::stable_sort(found, {}, [&](const Object* foe) { return SqrLength(foe->position() - pos); });
    return found;
}

// Unlike IsFoe, this leaves out hostile candidates when the caller is hostile too. The result is
// also null when the object picked has no Actor of its own.
Actor* Detector::GetRandomActor(std::string_view callerTag, Vec3 pos, float dist, LayerMask lMask) {
    std::vector<Object*> found = ObjectsWithin(pos, dist, lMask);
    std::erase_if(found, [&](const Object* candidate) { return candidate->tag == callerTag; });
    return found.empty() ? nullptr : ActorOn(Random::game().Pick(found));
}

Actor* Detector::GetFrontActor(std::string_view callerTag, const Object& tr, float dist, float minDot, LayerMask lMask,
                               std::vector<Collider*>& colliders) {
    Physics::Get().OverlapSphere(tr.position(), dist, lMask, colliders);
    const Object* last = nullptr;
    for (const Collider* collider : colliders) {
        const Object& candidate = collider->object();
        if (&candidate == &tr || !IsFoe(callerTag, candidate)) continue;
        if (IsInCone(tr.position(), tr, candidate.position(), minDot)) last = &candidate;
    }
    return ActorOn(last);
}

// Stopping first keeps two searches from running at once. A target already found stays, and so
// does its watch.
void Detector::ToggleUpdate(bool isOn) {
    isOnUpdateTryFindTarget = false;
    searching.Stop();
    if (isOn) searching = caller->Run(Search());
}

Routine Detector::Search() {
    isOnUpdateTryFindTarget = true;
    t0_detecionLost = t_detecionLost;
    while (isOnUpdateTryFindTarget) {
        TryFindTarget();
        co_await Seconds{updateInterval};
    }
}

Routine Detector::WatchTarget() {
    // A target can be near enough to find and too far to keep. An owner that searches again at each loss would then
    // find and lose it without end, within one call.
    co_await NextFrame{};
    while (target) {
        CheckTargetValidity();
        co_await Seconds{updateInterval};
    }
}

// Drops the skipped object by identity, not by distance, and has no rule about the front half, so
// kAnyAngle here means all around.
Object* Detector::FindNearest(float dist, const Object& skipped, float minDot) const {
    const Vec3 pos = tr->position();
    std::vector<Object*> found = ObjectsWithin(pos, dist, lMask);
    std::erase_if(found, [&](const Object* candidate) {
        return candidate == &skipped || !IsFoe(caller->object().tag, *candidate) ||
               !IsInCone(pos, *tr, candidate->position(), minDot);
    });
    return Nearest(found, pos);
}

// The target is stored before the message goes out, so the receiver can already read it. Without a
// receiver the error is logged, but the target is kept and watched all the same.
void Detector::Detect(Actor* found) {
    if (!found) return;
    target = found;
    if (!caller->object().Send(&DetectionReceiver::OnTargetDetected, *found)) {
        LogError("{} has no receiver for OnTargetDetected", caller->object().path());
    }
    isOnUpdateTryFindTarget = false;
    caller->Restart(watching, WatchTarget());
}

// Needs a target, as it is dereferenced at once. The message goes out either way; needsReceiver
// only decides whether a missing receiver is logged.
void Detector::Lose(bool needsReceiver) {
    // Cleared first, as the receiver may start a new search that finds a target at once.
    Actor& lost = *std::exchange(target, nullptr);
    if (!caller->object().Send(&DetectionReceiver::OnTargetLost, lost) && needsReceiver) {
        LogError("{} has no receiver for OnTargetLost", caller->object().path());
    }
}

float Detector::DistanceToTarget() const {
    return distance(tr->position(), target->object().position());
}

void DetectorOnlyDistance::TryFindTarget() {
    Detect(ActorOnOrAbove(FindNearest(dist, caller->object(), kAnyAngle)));
}

// With the defaults a target is found within 10 but kept up to 30, so one at 20 stays. One moved
// to layer 0 is lost at any distance.
void DetectorOnlyDistance::CheckTargetValidity() {
    if (target && (DistanceToTarget() > lostDist || target->object().layer() == 0)) Lose(false);
}

void DetectorDistAndAngle::TryFindTarget() {
    Detect(ActorOn(FindNearest(dist, *tr, largestDot)));
}

void DetectorDistAndAngle::CheckTargetValidity() {
    if (target && DistanceToTarget() > lostDist) Lose(true);
}

// The first seen in the order of the physics result wins, not the nearest. The ray must strike the
// candidate's own object first, so cover or a child's collider in between hides the actor.
Actor* DetectorDistAngRay::Sight() const {
    const Vec3 eye = tr->position();
    for (const Object* candidate : ObjectsWithin(eye, dist, lMask)) {
        Actor* actor = ActorOn(candidate);
        if (!actor) continue;
        const Vec3 center = candidate->position() + actor->centerOffset;
        if (!IsInCone(eye, *tr, center, largestDot)) continue;
        const std::optional<RayHit> hit = Physics::Get().Raycast(eye, center - eye, dist, lMask_ray);
        if (hit && hit->object == candidate) return actor;
    }
    return nullptr;
}

// While nobody is in sight, each try takes updateInterval off the time left. With the defaults, 3
// runs through 2, 1 and 0 to -1, so the fourth blind try drops the target.
void DetectorDistAngRay::TryFindTarget() {
    Actor* sighted = Sight();
    if (sighted && lastDetectedActor != sighted) {
        target = sighted;
    } else if (!sighted && target) {
        t0_detecionLost -= updateInterval;
        if (t0_detecionLost < 0) {
            target = nullptr;
            t0_detecionLost = t_detecionLost;
        }
    }
    // Storing null too makes the same actor count as new when it comes back into sight, so it
    // becomes the target again.
    lastDetectedActor = sighted;
}

}  // namespace vantoria
