#pragma once

#include <array>
#include <bit>

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape.h"

namespace vantoria::collision {

struct Body;
class Solver;

// A collider as the physics world holds it.
struct Fixture {
    explicit Fixture(Collider& collider) : collider(collider) {}

    Collider& collider;
    Ref<Rigidbody> body;
    const Object* parent = nullptr;  // As it was when the body was looked up.
    std::unique_ptr<Shape> shape;
    Vec3 scale{0};
    Pose pose;  // Of the shape's centre.
    LayerMask layerBit = 1;
    uint32_t serial = 0;  // Counts up with each enabling, which gives colliders an order that never depends on memory.
    btDbvtNode* leaf = nullptr;
    int tree = 0;  // The one that holds the leaf.
    bool isMoved = false;
    bool needsShape = true;
    bool needsRefit = true;

    // In the solver a solid is either a part of a moving body or an obstacle of its own.
    Body* carrier = nullptr;
    btCollisionObject obstacle;

    Vec3 ToOwn(Vec3 point) const { return glm::conjugate(pose.rotation) * (point - pose.position); }
    Vec3 ToWorld(Vec3 point) const { return pose.position + pose.rotation * point; }
    Vec3 ClosestPoint(Vec3 point) const { return ToWorld(shape->ClosestPoint(ToOwn(point))); }
    std::optional<SweepHit> Cast(const Sweep& sweep) const;
};

// Every enabled collider, in trees of boxes that find those near a place or along a line. Each layer has a tree of its
// own, and the parts of moving bodies another, so that a search walks only through what it may find: a crowd of planes
// costs nothing to a search for scenery, nor a crowd of target spheres to a shot.
class Space {
public:
    struct Hit : SweepHit {
        Fixture* fixture = nullptr;
    };
    enum class Reach { Everything, StillOnly };  // StillOnly leaves out the parts of moving bodies.

    explicit Space(Solver& solver) : solver(solver) {}

    void Add(Fixture& fixture);
    void Remove(Fixture& fixture);
    // Only takes note: an object may be moved many times before anyone asks.
    void NoteMoved(Fixture& fixture);
    // Brings all that were moved or changed up to date. Call it before looking at any fixture.
    void Refresh();
    void Rebalance();

    const std::vector<Fixture*>& fixtures() const { return fixtures_; }

    template <class Visit>
    void ForEachNear(const btDbvtVolume& box, LayerMask layers, Visit visit) const {
        const auto enters = [&](const btDbvtVolume& volume) { return Intersect(volume, box); };
        ForEachTree(layers, Reach::Everything, [&](const btDbvt& tree) { Descend(tree.m_root, enters, visit); });
    }

    // The nearest hit among the solids on the layers. Of two as near, the one enabled first, so that the answer never
    // depends on the shape of the trees.
    std::optional<Hit> Cast(Sweep sweep, LayerMask layers, Reach reach) const {
        std::optional<Hit> nearest;
        const BoxFilter filter(sweep);
        const auto crosses = [&](const btDbvtVolume& volume) { return filter.Passes(volume, sweep.length); };
        const auto visit = [&](Fixture& fixture) {
            if (fixture.collider.isTrigger()) return;
            const auto hit = fixture.Cast(sweep);
            if (!hit) return;
            const bool isTie = nearest && hit->distance == nearest->distance;
            if (isTie && fixture.serial > nearest->fixture->serial) return;
            nearest = {*hit, &fixture};
            sweep.length = hit->distance;
        };
        ForEachTree(layers, reach, [&](const btDbvt& tree) { Descend(tree.m_root, crosses, visit); });
        return nearest;
    }

private:
    static constexpr int kTreeCount = 2 * kLayerCount;

    // Which boxes of a tree a sweep may reach. A cast asks this of every box on its way down, so it multiplies by the
    // inverse of the direction where Sweep::Crossing divides. That is a little off in the last bits, and it lets a
    // box pass by a little more to make up for it: a box that the sweep may reach is never left out, and one that it
    // only just misses costs no more than a look at its shape.
    struct BoxFilter {
        explicit BoxFilter(const Sweep& sweep) : from(sweep.from), radius(sweep.radius) {
            for (int axis = 0; axis < 3; ++axis) {
                inverse[axis] = sweep.direction[axis] != 0 ? 1 / sweep.direction[axis] : 0;
            }
        }

        bool Passes(const btDbvtVolume& box, float length) const {
            constexpr float kSlack = 1e-5F;  // Far more than the few last bits that the products may be off by.
            float near = 0, far = length;
            for (int axis = 0; axis < 3; ++axis) {
                const float low = box.Mins()[axis] - radius - from[axis];
                const float high = box.Maxs()[axis] + radius - from[axis];
                if (inverse[axis] == 0) {
                    if (low > 0 || high < 0) return false;
                    continue;
                }
                const float atLow = low * inverse[axis];
                const float atHigh = high * inverse[axis];
                near = std::max(near, std::min(atLow, atHigh));
                far = std::min(far, std::max(atLow, atHigh));
            }
            return near - far <= kSlack * (std::abs(near) + std::abs(far));
        }

        Vec3 from;
        Vec3 inverse;
        float radius;
    };

    template <class Enters, class Visit>
    static void Descend(const btDbvtNode* node, const Enters& enters, const Visit& visit) {
        if (!node || !enters(node->volume)) return;
        if (node->isleaf()) return visit(*static_cast<Fixture*>(node->data));
        Descend(node->childs[0], enters, visit);
        Descend(node->childs[1], enters, visit);
    }

    template <class Visit>
    void ForEachTree(LayerMask layers, Reach reach, const Visit& visit) const {
        for (auto left = static_cast<uint32_t>(layers); left != 0; left &= left - 1) {
            const int layer = std::countr_zero(left);
            visit(trees[TreeIndex(layer, false)]);
            if (reach == Reach::Everything) visit(trees[TreeIndex(layer, true)]);
        }
    }
    static int TreeIndex(int layer, bool isCarried) { return 2 * layer + (isCarried ? 1 : 0); }

    void Refresh(Fixture& fixture);
    void PlaceInTree(Fixture& fixture);
    void RemoveFromTree(Fixture& fixture);

    Solver& solver;
    std::array<btDbvt, kTreeCount> trees;
    std::vector<Fixture*> fixtures_;
    std::vector<Fixture*> moved;
    uint32_t lastSerial = 0;
};

}  // namespace vantoria::collision
