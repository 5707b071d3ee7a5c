/*
 * Compares the pairs that touch in this step with those of the step before, and tells the objects
 * what began, goes on or ended. `Collect` fills `current` from the solver's touches and from what
 * lies inside triggers, and `Announce` then sends the messages. Each `Collect` turns the last list
 * into `previous`, so `Announce` belongs between one and the next. Both lists stay sorted by key
 * without duplicates, as `Holds` searches them by halves.
 */
#include "engine/physics/encounters.h"

#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace vantoria::collision {
namespace {

// For convex shapes. It goes back and forth between the two, each time to the closest point, which ends inside both
// when they overlap.
bool NearlyTouch(const Fixture& first, const Fixture& second, Vec3 point) {
    constexpr int kRounds = 12;
    constexpr float kTolerance = 0.05F;
    for (int round = 0; round < kRounds; ++round) point = first.ClosestPoint(second.ClosestPoint(point));
    // `point` is on the first shape by now, so this is the gap left between the two: 0.04 still
    // counts as touching, 0.06 does not.
    return distance(point, second.ClosestPoint(point)) <= kTolerance;
}

// Exact where either is a sphere.
bool Overlap(const Fixture& first, const Fixture& second) {
    const auto isSphere = [](const Fixture& f) { return f.shape->solid().getShapeType() == SPHERE_SHAPE_PROXYTYPE; };
    const auto touchesCore = [](const Fixture& shape, const Fixture& ball) {
        return shape.shape->Touches(shape.ToOwn(ball.pose.position), ball.shape->innerRadius());
    };
    // `NearlyTouch` needs two convex shapes. Against one that is not, the other is taken as a ball
    // of its `innerRadius` about its position.
    if (isSphere(first) || !second.shape->solid().isConvex()) return touchesCore(second, first);
    if (isSphere(second) || !first.shape->solid().isConvex()) return touchesCore(first, second);
    return NearlyTouch(first, second, first.pose.position);
}

// None once its collider has been switched off.
const Fixture* FindConvexSolid(const Space& space, uint32_t serial) {
    // Looked up by number among the fixtures there are now, as the one from the last step may be
    // gone.
    const auto found = std::ranges::find(space.fixtures(), serial, &Fixture::serial);
    if (found == space.fixtures().end() || (*found)->collider.isTrigger()) return nullptr;
    return (*found)->leaf && (*found)->shape->solid().isConvex() ? *found : nullptr;
}

template <class Message, class Argument>
void Tell(Collider& collider, Message message, Argument& argument) {
    Guarded(&collider, [&] {
        const Rigidbody* body = collider.body();
        collider.object().Send(message, argument);
        // When the collider and its body share an object, that object is told once only.
        if (body && &body->object() != &collider.object()) body->object().Send(message, argument);
    });
}

void TellBoth(Collider& first, Collider& second, void (TriggerReceiver::*message)(Collider&)) {
    Tell(first, message, second);
    Tell(second, message, first);
}

}  // namespace

Encounters::Pair Encounters::PairOf(const Fixture& first, const Fixture& second) {
    // The key has the lower number first, so 7 with 3 and 3 with 7 are the same pair. `first` and
    // `second` keep the order given, which the normal depends on.
    return {.serials = std::minmax(first.serial, second.serial), .first = first.collider, .second = second.collider};
}

bool Encounters::Holds(const std::vector<Pair>& pairs, const Pair& pair) {
    return std::ranges::binary_search(pairs, pair.key(), {}, &Pair::key);
}

void Encounters::Collect(const Solver& solver, const Space& space) {
    std::swap(current, previous);
    current.clear();
    for (const Touch& touch : solver.touches()) {
        Pair& pair = current.emplace_back(PairOf(*touch.moving, *touch.other));
        pair.point = touch.point;
        pair.normal = touch.normal;
        pair.impulse = touch.impulse;
    }
    for (const Fixture* fixture : space.fixtures()) {
        if (fixture->leaf && fixture->collider.isTrigger()) {
            CollectInside(*fixture, solver.LayersMeeting(*fixture), space);
        }
    }
    // Two triggers inside each other can be found from both sides; one entry is kept for each key.
    std::ranges::sort(current, {}, &Pair::key);
    const auto isSame = [](const Pair& a, const Pair& b) { return a.key() == b.key(); };
    current.erase(std::unique(current.begin(), current.end(), isSame), current.end());
    // Must come after the sort, as it searches `current` and inserts in order.
    KeepRestingPairs(space);
}

// Bullet keeps a contact over a small gap, but drops one with a part of a compound body as soon as their bounding
// boxes part by a hair. Whatever rests against such a part would begin to touch it again and again.
void Encounters::KeepRestingPairs(const Space& space) {
    for (const Pair& pair : previous) {
        // Triggers are left out, since `CollectInside` has just tested them afresh.
        if (pair.isTrigger || Holds(current, pair)) continue;
        const Fixture* first = FindConvexSolid(space, pair.serials.first);
        const Fixture* second = FindConvexSolid(space, pair.serials.second);
        if (!first || !second || !NearlyTouch(*first, *second, pair.point)) continue;
        // The pair goes in with its old point and impulse. Being in both lists, it neither begins
        // again nor sends a contact.
        current.insert(std::ranges::upper_bound(current, pair.key(), {}, &Pair::key), pair);
    }
}

void Encounters::CollectInside(const Fixture& trigger, LayerMask layers, const Space& space) {
    // The volumes only narrow the search; `Overlap` decides. Comparing bodies also keeps the
    // trigger from finding itself.
    space.ForEachNear(trigger.leaf->volume, layers, [&](const Fixture& other) {
        // The same body on both sides is either one thing, or no body at all.
        if (other.body == trigger.body || !Overlap(trigger, other)) return;
        current.emplace_back(PairOf(trigger, other)).isTrigger = true;
    });
}

void Encounters::Announce() {
    for (const Pair& pair : previous) {
        // A side that has been destroyed is null here, and then neither is told.
        const bool hasLeft = pair.isTrigger && pair.first && pair.second && !Holds(current, pair);
        if (hasLeft) TellBoth(*pair.first, *pair.second, &TriggerReceiver::OnTriggerExit);
    }
    for (const Pair& pair : current) {
        Collider& first = *pair.first;
        Collider& second = *pair.second;
        // Asked again before each trigger message, as a receiver may switch either side off. A
        // pair inside for two steps gets enter and stay, then stay, then exit in the third.
        const auto stillThere = [&] { return first.isActiveAndEnabled() && second.isActiveAndEnabled(); };
        const bool begins = stillThere() && !Holds(previous, pair);
        if (pair.isTrigger) {
            if (begins) TellBoth(first, second, &TriggerReceiver::OnTriggerEnter);
            if (stillThere()) TellBoth(first, second, &TriggerReceiver::OnTriggerStay);
        } else if (begins) {
            const Contact forFirst{first, second, pair.point, pair.normal, pair.impulse};
            // The same contact seen from the other side: a normal of (0, 1, 0) becomes (0, -1, 0),
            // and the impulse is equal.
            const Contact forSecond{second, first, pair.point, -pair.normal, pair.impulse};
            Tell(first, &ContactReceiver::OnContact, forFirst);
            Tell(second, &ContactReceiver::OnContact, forSecond);
        }
    }
}

}  // namespace vantoria::collision
