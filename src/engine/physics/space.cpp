/*
 * Keeps the fixtures in step with the objects that their colliders belong to. Adding or moving a
 * fixture only puts it on a list; Refresh works the list off, giving each one its pose, its shape
 * where that changed, its place in the solver and then its box in a tree. The solver comes before
 * the tree, because whether a fixture has a carrier decides which tree holds it.
 */
#include "engine/physics/space.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/solver.h"

namespace vantoria::collision {

std::optional<SweepHit> Fixture::Cast(const Sweep& sweep) const {
    // The scale is already in the shape and the pose only turns and shifts, so lengths, and with
    // them hit->distance, are the same in both spaces.
    const Vec3 direction = glm::conjugate(pose.rotation) * sweep.direction;
    const auto hit = shape->Cast({ToOwn(sweep.from), direction, sweep.length, sweep.radius});
    if (!hit) return std::nullopt;
    return SweepHit{hit->distance, ToWorld(hit->point), pose.rotation * hit->normal};
}

void Space::Add(Fixture& fixture) {
    fixture.serial = ++lastSerial;
    // Makes the next Refresh hand it to the solver even when shape, scale and parent are as
    // before.
    fixture.needsRefit = true;
    fixtures_.push_back(&fixture);
    NoteMoved(fixture);
}

void Space::Remove(Fixture& fixture) {
    solver.Remove(fixture);
    RemoveFromTree(fixture);
    std::erase(fixtures_, &fixture);
    // Left on the list, the pointer would be followed by the next Refresh.
    if (std::exchange(fixture.isMoved, false)) std::erase(moved, &fixture);
}

void Space::NoteMoved(Fixture& fixture) {
    // The flag mirrors membership of the list, so a fixture is on it once however often it moves.
    if (!std::exchange(fixture.isMoved, true)) moved.push_back(&fixture);
}

void Space::Refresh() {
    for (Fixture* fixture : moved) Refresh(*fixture);
    moved.clear();
}

void Space::Refresh(Fixture& fixture) {
    const Collider& collider = fixture.collider;
    const Object& object = collider.object();
    const Vec3 scale = object.scale();
    fixture.isMoved = false;
    // The centre is scaled, then turned: centre (0, 1, 0) at scale 2 on an unturned object at (5,
    // 0, 0) gives (5, 2, 0).
    fixture.pose = {object.position() + object.rotation() * (collider.center() * scale), object.rotation()};

    const bool reshapes = fixture.needsShape || scale != fixture.scale;
    const bool refits = reshapes || fixture.needsRefit || fixture.parent != object.parent();
    // Comes before the shape is replaced, which destroys the old one, while Bullet keeps plain
    // pointers to shapes.
    if (refits) solver.Remove(fixture);
    if (reshapes) {
        fixture.shape = collider.MakeShape(scale);
        fixture.scale = scale;
    }
    fixture.needsShape = fixture.needsRefit = false;
    if (!fixture.shape) return RemoveFromTree(fixture);

    if (refits) {
        fixture.parent = object.parent();
        fixture.body = collider.body();
        fixture.layerBit = 1 << object.layer();
        solver.Add(fixture);
    } else {
        solver.Move(fixture);
    }
    PlaceInTree(fixture);
}

void Space::PlaceInTree(Fixture& fixture) {
    constexpr float kPlay = 4;  // A box this much too large needs no new place after every small move.
    btVector3 min, max;
    fixture.shape->solid().getAabb(ToBullet(fixture.pose), min, max);
    btDbvtVolume box = btDbvtVolume::FromMM(min, max);
    // Layer 5 has the bit 32, which gives 5 back; a carried part of it goes to tree 11, an
    // obstacle to tree 10.
    const int tree = TreeIndex(std::countr_zero(static_cast<uint32_t>(fixture.layerBit)), fixture.carrier != nullptr);
    if (fixture.leaf && fixture.tree == tree) {
        // Bullet leaves the leaf alone while the new box still fits in its stored one, and
        // otherwise stores the new box widened by kPlay.
        trees[tree].update(fixture.leaf, box, kPlay);
    } else {
        RemoveFromTree(fixture);
        fixture.leaf = trees[tree].insert(box, &fixture);
        fixture.tree = tree;
    }
}

void Space::RemoveFromTree(Fixture& fixture) {
    if (fixture.leaf) trees[fixture.tree].remove(std::exchange(fixture.leaf, nullptr));
}

void Space::Rebalance() {
    for (btDbvt& tree : trees) {
        if (tree.m_root) tree.optimizeIncremental(1);
    }
}

}  // namespace vantoria::collision
