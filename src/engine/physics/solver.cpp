/*
 * Runs Bullet one step at a time and carries motion between it and the Rigidbody components. A
 * solid fixture becomes either a part of a moving body or an obstacle of its own. In a step,
 * Launch writes each moving body's pose and velocity into Bullet, the world is simulated, contacts
 * are gathered, and Land writes the results back. Changes to a body's parts only take it out of
 * the world; Launch puts it together again when it is next needed.
 */
#include "engine/physics/solver.h"

#include "engine/physics/rigidbody.h"

namespace vantoria::collision {
namespace {

// Each flag becomes 1 or 0, so "xz" gives (0, 1, 0), to be multiplied with a velocity or handed to
// Bullet as a factor.
Vec3 FreeAxes(std::string_view frozen) {
    const auto isFree = [frozen](char axis) { return frozen.find(axis) == frozen.npos; };
    return {isFree('x'), isFree('y'), isFree('z')};
}

// The part's pose as seen from the body, which is what a compound shape wants for its children.
btTransform PlaceOnBody(const Fixture& part, const Body& body) {
    return ToBullet(body.owner.pose()).inverseTimes(ToBullet(part.pose));
}

// A single centred collider on the body's own object needs no offset, so its shape can serve
// without a compound. The parts must not be empty.
bool IsPlainShape(const Body& body) {
    const Collider& first = body.parts.front()->collider;
    return body.parts.size() == 1 && &first.object() == &body.owner.object() && first.center() == Vec3{0};
}

// The largest part stands for the whole body: it gives the layer, and is what must not pass through scenery.
const Fixture& MainPart(const Body& body) {
    // There must be at least one part. Among equals the first wins.
    return *std::ranges::max(body.parts, {}, [](const Fixture* part) { return part->shape->innerRadius(); });
}

// The user pointer is a Body on a moving object and a Fixture on an obstacle, so the static flag
// must be checked before the cast.
Body* BodyOf(const btCollisionObject& object) {
    return object.isStaticObject() ? nullptr : static_cast<Body*>(object.getUserPointer());
}

// All parts of a body share one Bullet object, so the part with its closest point nearest to the
// contact is taken as the one that touched.
Fixture* FixtureAt(const btCollisionObject& object, Vec3 point) {
    const Body* body = BodyOf(object);
    if (!body) return static_cast<Fixture*>(object.getUserPointer());
    return std::ranges::min(body->parts, {},
                            [point](Fixture* part) { return distance(part->ClosestPoint(point), point); });
}

// Distances are negative where shapes overlap, so the smallest is the deepest: -0.03 goes before
// 0.01. The manifold must hold at least one contact.
const btManifoldPoint& DeepestPoint(const btPersistentManifold& manifold) {
    const btManifoldPoint* deepest = &manifold.getContactPoint(0);
    for (int i = 1; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() < deepest->getDistance()) deepest = &manifold.getContactPoint(i);
    }
    return *deepest;
}

}  // namespace

Solver::Solver() {
    meets.fill(kAllLayers);
    // Rigidbody::Accelerate adds gravity itself, and Bullet must not add it a second time.
    world.setGravity({0, 0, 0});
    // Bullet then refreshes the bounding boxes of active objects only, which is why Move updates
    // an obstacle's box itself.
    world.setForceUpdateAllAabbs(false);
}

void Solver::SetLayersCollide(int first, int second, bool collide) {
    // Both layers' masks are changed, so the answer is the same from either side. Parting layers 3
    // and 5 clears bit 5 of the first mask and bit 3 of the second.
    const auto set = [&](int layer, int other) {
        meets[layer] = collide ? meets[layer] | 1 << other : meets[layer] & ~(1 << other);
    };
    set(first, second);
    set(second, first);
}

void Solver::Remove(Body& body) {
    Leave(body);
    std::erase(bodies, &body);
    // The moving list may still point to this body, and must be rebuilt before the next step walks
    // it.
    bodiesChanged = true;
}

// Kinematic bodies are many (every target sphere has one) and are moved by scripts alone: a step need not visit them.
void Solver::SortOutMoving() {
    moving.clear();
    for (Body* body : bodies) {
        if (body->owner.isKinematic()) {
            Leave(*body);
        } else {
            moving.push_back(body);
        }
    }
}

void Solver::Add(Fixture& fixture) {
    if (fixture.collider.isTrigger()) return;
    const Rigidbody* body = fixture.body.get();
    // An inner radius of 0 marks scenery shapes, which are added as obstacles even below a moving
    // body. So are the colliders of a kinematic body.
    if (body && body->isActiveAndEnabled() && !body->isKinematic() && fixture.shape->innerRadius() > 0) {
        fixture.carrier = body->body.get();
        fixture.carrier->parts.push_back(&fixture);
        // Taking the body out of the world makes Launch build it again with the new part.
        Leave(*fixture.carrier);
        return;
    }
    // What meets no layer can touch nothing, and would only crowd Bullet's search for pairs.
    if (LayersMeeting(fixture) == 0) return;
    btCollisionObject& obstacle = fixture.obstacle;
    obstacle.setCollisionShape(&fixture.shape->solid());
    obstacle.setWorldTransform(ToBullet(fixture.pose));
    obstacle.setUserPointer(&fixture);
    obstacle.setFriction(1);  // Bullet multiplies the two, which leaves the body's own.
    obstacle.setActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(&obstacle, fixture.layerBit, LayersMeeting(fixture));
}

void Solver::Move(Fixture& fixture) {
    // Only obstacles in the world have a handle. Triggers, parts of bodies and fixtures that meet
    // no layer have none, and need nothing here.
    if (!fixture.obstacle.getBroadphaseHandle()) return;
    fixture.obstacle.setWorldTransform(ToBullet(fixture.pose));
    world.updateSingleAabb(&fixture.obstacle);
}

void Solver::Remove(Fixture& fixture) {
    if (fixture.obstacle.getBroadphaseHandle()) world.removeCollisionObject(&fixture.obstacle);
    // The exchange clears the link, so removing the fixture twice does no harm.
    if (Body* carrier = std::exchange(fixture.carrier, nullptr)) {
        Leave(*carrier);
        std::erase(carrier->parts, &fixture);
    }
}

// A body leaves Bullet's world whenever its parts change, and enters again, put together anew, at the next step.
void Solver::Leave(Body& body) {
    if (body.rigid.isInWorld()) world.removeRigidBody(&body.rigid);
    while (body.compound.getNumChildShapes() > 0) body.compound.removeChildShapeByIndex(0);
}

void Solver::Enter(Body& body) {
    btRigidBody& rigid = body.rigid;
    rigid.setUserPointer(&body);
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.forceActivationState(DISABLE_DEACTIVATION);
    body.mainPart = nullptr;
    // No valid mass equals -1, so Launch is sure to work out the inertia afresh.
    body.inertiaMass = -1;
    body.inertia = {1, 1, 1};
    if (body.parts.empty()) {
        // A body without colliders still moves. Bullet wants a shape for it, and the empty group
        // and mask keep it from meeting anything.
        rigid.setCollisionShape(&noShape);
        world.addRigidBody(&rigid, 0, 0);
        return;
    }
    if (IsPlainShape(body)) {
        rigid.setCollisionShape(&body.parts.front()->shape->solid());
    } else {
        for (Fixture* part : body.parts) body.compound.addChildShape(PlaceOnBody(*part, body), &part->shape->solid());
        body.compound.recalculateLocalAabb();
        rigid.setCollisionShape(&body.compound);
    }
    body.mainPart = &MainPart(body);
    body.mainRadius = body.mainPart->shape->innerRadius();
    // Kept for StopAtObstacles as well, so that its sweep looks at the same layers as the contacts
    // do.
    body.meets = LayersMeeting(*body.mainPart);
    world.addRigidBody(&rigid, body.mainPart->layerBit, body.meets);
}

void Solver::Step(float seconds, const Space& space) {
    // However many bodies came or went since the last step, the list is sorted out once.
    if (std::exchange(bodiesChanged, false)) SortOutMoving();
    for (Body* body : moving) Launch(*body, seconds);
    // With 0 substeps Bullet advances by exactly the given time, instead of saving it up for steps
    // of a fixed length.
    world.stepSimulation(seconds, /*maxSubSteps=*/0);
    CollectTouches();
    for (Body* body : moving) Land(*body, space);
}

void Solver::Launch(Body& body, float seconds) {
    Rigidbody& owner = body.owner;

    const Vec3 moves = FreeAxes(owner.freezePosition);
    const Vec3 turns = FreeAxes(owner.freezeRotation);
    owner.Accelerate(seconds);
    // CollectTouches compares this with the velocity after the step to find the impulse.
    body.velocityBefore = owner.velocity() * moves;

    btRigidBody& rigid = body.rigid;
    // The pose is set before Enter, so that Bullet files the body under a bounding box at its
    // present place.
    rigid.setWorldTransform(ToBullet(owner.pose()));
    if (!rigid.isInWorld()) Enter(body);
    // A part may move on its body, as a turret does on its ship.
    for (int i = 0; i < body.compound.getNumChildShapes(); ++i) {
        // Children were added in the order of the parts, so the index fits both. Only the last
        // update recalculates the compound's box: with three parts, the one at i = 2.
        body.compound.updateChildTransform(i, PlaceOnBody(*body.parts[i], body), i + 1 == std::ssize(body.parts));
    }

    const bool isCompound = rigid.getCollisionShape() == &body.compound;
    // Parts may have moved within a compound, so its inertia is worked out each step. A plain
    // shape's changes only with the mass.
    if (!body.parts.empty() && (isCompound || owner.mass != body.inertiaMass)) {
        rigid.getCollisionShape()->calculateLocalInertia(owner.mass, body.inertia);
        body.inertiaMass = owner.mass;
    }
    rigid.setMassProps(owner.mass, body.inertia);
    rigid.updateInertiaTensor();
    rigid.setFriction(owner.friction);
    rigid.setLinearFactor(ToBullet(moves));
    rigid.setAngularFactor(ToBullet(turns));
    rigid.setLinearVelocity(ToBullet(body.velocityBefore));
    rigid.setAngularVelocity(ToBullet(owner.angularVelocity() * turns));
}

void Solver::Land(Body& body, const Space& space) {
    if (!body.rigid.isInWorld()) return;
    Rigidbody& owner = body.owner;
    owner.velocity_ = FromBullet(body.rigid.getLinearVelocity());
    owner.angularVelocity_ = FromBullet(body.rigid.getAngularVelocity());

    Pose pose = FromBullet(body.rigid.getWorldTransform());
    // Only the shift is cut short; the rotation and the velocities stay as Bullet left them.
    pose.position = owner.position() + StopAtObstacles(body, pose.position - owner.position(), space);
    owner.object().SetPose(pose);
}

// A body that covers much of its own size in a step could jump through scenery. It is stopped a little way inside the
// first thing on its path instead, and the next step treats that as any other contact.
Vec3 Solver::StopAtObstacles(const Body& body, Vec3 move, const Space& space) const {
    constexpr float kSafeMove = 0.5F, kCore = 0.8F;  // Both as fractions of its radius.
    if (!body.mainPart) return move;
    const float radius = body.mainRadius;
    if (length(move) <= kSafeMove * radius) return move;

    // With radius 0.5, moves up to 0.25 were let through above. A longer one is swept with radius
    // 0.4, so the part's inner sphere ends about 0.1 deep in a flat obstacle.
    const Sweep sweep{body.mainPart->pose.position, Normalized(move), length(move), kCore * radius};
    const auto hit = space.Cast(sweep, body.meets, Space::Reach::StillOnly);
    return hit ? sweep.direction * hit->distance : move;
}

void Solver::CollectTouches() {
    touches_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // Bullet keeps a manifold while two bounding boxes overlap, even if the shapes do not
        // touch.
        if (manifold.getNumContacts() == 0) continue;
        const btManifoldPoint& contact = DeepestPoint(manifold);
        const Vec3 point = FromBullet(contact.getPositionWorldOnB());
        Vec3 normal = FromBullet(contact.m_normalWorldOnB);
        const btCollisionObject* moving = manifold.getBody0();
        const btCollisionObject* other = manifold.getBody1();
        // Bullet's normal points from the second object to the first. Swapping them and turning it
        // over makes it point towards the moving body in either case.
        if (!BodyOf(*moving)) {
            std::swap(moving, other);
            normal = -normal;
        }

        // One of the two is a moving body, because Bullet skips pairs in which neither object is
        // active, and obstacles are put to sleep when they are added.
        const Body& body = *BodyOf(*moving);
        // A body of mass 2 that falls at 3 and is stopped by the ground has lost 3 along the
        // normal, an impulse of 6. The change is the whole body's, so two contacts with the same
        // normal both report all of it.
        const float speedLost = dot(FromBullet(body.rigid.getLinearVelocity()) - body.velocityBefore, normal);
        touches_.push_back({FixtureAt(*moving, point), FixtureAt(*other, point), point, normal,
                            body.owner.mass * std::abs(speedLost)});
    }
}

}  // namespace vantoria::collision
