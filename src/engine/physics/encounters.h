#pragma once

#include "engine/physics/solver.h"

namespace vantoria::collision {

// Remembers which colliders touched or overlapped in the last step, and tells receivers what has changed.
class Encounters {
public:
    void Collect(const Solver& solver, const Space& space);
    // Receivers may do anything: switch colliders off, move them, ask queries.
    void Announce();

private:
    struct Pair {
        std::pair<uint32_t, uint32_t> serials;
        bool isTrigger = false;
        Ref<Collider> first, second;
        Vec3 point, normal;
        float impulse = 0;

        auto key() const { return std::pair{serials, isTrigger}; }
    };

    static Pair PairOf(const Fixture& first, const Fixture& second);
    static bool Holds(const std::vector<Pair>& pairs, const Pair& pair);
    void CollectInside(const Fixture& trigger, LayerMask layers, const Space& space);
    void KeepRestingPairs(const Space& space);

    std::vector<Pair> current, previous;  // Sorted by key.
};

}  // namespace vantoria::collision
