#pragma once

#include <array>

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

// Every enabled collider, in a tree of boxes that finds those near a place or along a line.
class Space {
public:
    struct Hit : SweepHit {
        Fixture* fixture = nullptr;
    };

    explicit Space(Solver& solver) : solver(solver) {}

    void Add(Fixture& fixture);
    void Remove(Fixture& fixture);
    // Only takes note: an object may be moved many times before anyone asks.
    void NoteMoved(Fixture& fixture);
    // Brings all that were moved or changed up to date. Call it before looking at any fixture.
    void Refresh();
    void Rebalance() { tree.optimizeIncremental(1); }

    const std::vector<Fixture*>& fixtures() const { return fixtures_; }

    template <class Visit>
    void ForEachNear(const btDbvtVolume& box, Visit visit) const {
        Descend(
            tree.m_root, [&](const btDbvtVolume& volume) { return Intersect(volume, box); }, visit);
    }

    // The nearest hit among the solids that `accepts` lets through.
    template <class Accepts>
    std::optional<Hit> Cast(Sweep sweep, Accepts accepts) const {
        std::optional<Hit> nearest;
        const auto crosses = [&](const btDbvtVolume& volume) {
            return sweep.Crossing(FromBullet(volume.Mins()), FromBullet(volume.Maxs())).has_value();
        };
        Descend(tree.m_root, crosses, [&](Fixture& fixture) {
            if (!accepts(fixture) || fixture.collider.isTrigger()) return;
            if (const auto hit = fixture.Cast(sweep)) {
                nearest = {*hit, &fixture};
                sweep.length = hit->distance;
            }
        });
        return nearest;
    }

private:
    template <class Enters, class Visit>
    static void Descend(const btDbvtNode* node, const Enters& enters, const Visit& visit) {
        if (!node || !enters(node->volume)) return;
        if (node->isleaf()) return visit(*static_cast<Fixture*>(node->data));
        Descend(node->childs[0], enters, visit);
        Descend(node->childs[1], enters, visit);
    }

    void Refresh(Fixture& fixture);
    void PlaceInTree(Fixture& fixture);
    void RemoveFromTree(Fixture& fixture);

    Solver& solver;
    btDbvt tree;
    std::vector<Fixture*> fixtures_;
    std::vector<Fixture*> moved;
    uint32_t lastSerial = 0;
};

}  // namespace vantoria::collision
