#pragma once

#include "engine/physics/cell_broadphase.h"
#include "engine/physics/space.h"

namespace vantoria::collision {

// A Rigidbody as the solver holds it. The component and its object own the state; Bullet is handed it for each step.
struct Body {
    explicit Body(Rigidbody& owner) : owner(owner) {}

    Rigidbody& owner;
    std::vector<Fixture*> parts;
    btCompoundShape compound{/*enableDynamicAabbTree=*/false};
    btRigidBody rigid{1, nullptr, &compound};
    Vec3 velocityBefore;  // As it went into the last step.

    // Of the largest part, as it was when the body last entered Bullet's world, which it does after each change.
    const Fixture* mainPart = nullptr;
    float mainRadius = 0;
    LayerMask meets = 0;
    // A single shape's inertia changes only with the mass; a compound's follows its parts, which may move on it.
    float inertiaMass = -1;
    btVector3 inertia{1, 1, 1};
};

// Two solids that touched in a step.
struct Touch {
    Fixture* moving;
    Fixture* other;
    Vec3 point;
    Vec3 normal;  // Towards the moving one.
    float impulse;
};

// Moves the bodies and keeps solids out of each other, with Bullet.
class Solver {
public:
    Solver();

    void SetLayersCollide(int first, int second, bool collide);
    LayerMask LayersMeeting(const Fixture& fixture) const { return meets[fixture.collider.object().layer()]; }

    void Add(Body& body) {
        bodies.push_back(&body);
        bodiesChanged = true;
    }
    void Remove(Body& body);
    // A body that turns kinematic leaves Bullet's world at the next step, and one that stops being it enters again.
    void NoteKinematic() { bodiesChanged = true; }
    void Add(Fixture& fixture);
    void Move(Fixture& fixture);
    void Remove(Fixture& fixture);

    void Step(float seconds, const Space& space);
    const std::vector<Touch>& touches() const { return touches_; }

private:
    void SortOutMoving();
    void Enter(Body& body);
    void Leave(Body& body);
    void Launch(Body& body, float seconds);
    void Land(Body& body, const Space& space);
    Vec3 StopAtObstacles(const Body& body, Vec3 move, const Space& space) const;
    void CollectTouches();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    CellBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraintSolver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraintSolver, &configuration};
    btEmptyShape noShape;
    std::array<LayerMask, kLayerCount> meets;
    std::vector<Body*> bodies;
    std::vector<Body*> moving;  // Those of the bodies that are not kinematic, in the same order.
    bool bodiesChanged = false;
    std::vector<Touch> touches_;
};

}  // namespace vantoria::collision
