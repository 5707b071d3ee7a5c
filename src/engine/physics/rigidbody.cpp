/*
 * Holds a body's motion between steps and feeds it to the solver. The Add methods only gather
 * changes; the solver calls Accelerate at the start of a step to fold them into the velocities,
 * and writes the outcome back after it. Enabling, disabling or switching to kinematic refits the
 * colliders below, because the solver decides on adding a collider whether it is part of a body or
 * an obstacle.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/solver.h"
#include "engine/scene/type.h"

namespace vantoria {

// The constructor and destructor are defined here because the unique_ptr needs Body to be a
// complete type.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::mass);
    type.Field("drag", &Rigidbody::drag);
    type.Field("angularDrag", &Rigidbody::angularDrag);
    type.Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity);
    type.Field("friction", &Rigidbody::friction);
    type.Field("useGravity", &Rigidbody::useGravity);
    type.Field("isKinematic", &Rigidbody::isKinematic_);
    type.Field("freezePosition", &Rigidbody::freezePosition);
    type.Field("freezeRotation", &Rigidbody::freezeRotation);
    type.Check(&Rigidbody::CheckAsset);
}

void Rigidbody::CheckAsset(AssetCheck& check) const {
    // Accelerate divides by the mass.
    check.Require(mass > 0, "mass must be above 0");
    check.Require((freezePosition + freezeRotation).find_first_not_of("xyz") == std::string::npos,
                  "the axes to freeze are x, y and z");
}

void Rigidbody::OnCreate() {
    body = std::make_unique<collision::Body>(*this);
}

void Rigidbody::OnEnable() {
    Physics::Get().solver->Add(*body);
    RefitColliders(object());
}

void Rigidbody::OnDisable() {
    // Removing a part erases it from this very list, so the loop takes the last one until none is
    // left.
    collision::Solver& solver = *Physics::Get().solver;
    while (!body->parts.empty()) solver.Remove(*body->parts.back());
    solver.Remove(*body);
    RefitColliders(object());
    ComeToRest();
}

void Rigidbody::RefitColliders(const Object& from) {
    for (const auto& component : from.components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->Refit();
    }
    for (const Object* child : from.children()) {
        // The walk does not stop at a child with a body of its own; its colliders are refitted as
        // well.
        if (child->isActive()) RefitColliders(*child);
    }
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Setting the same value again returns here, and so does not bring a moving body to rest.
    if (std::exchange(isKinematic_, kinematic) == kinematic) return;
    Physics::Get().solver->NoteKinematic();
    ComeToRest();
    RefitColliders(object());
}

void Rigidbody::ComeToRest() {
    velocity_ = angularVelocity_ = addedVelocity = addedSpin = addedForce = Vec3{0};
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (!isKinematic_) velocity_ = velocity;
}

void Rigidbody::SetAngularVelocity(Vec3 angularVelocity) {
    if (!isKinematic_) angularVelocity_ = angularVelocity;
}

void Rigidbody::AddVelocityChange(Vec3 change, Axes axes) {
    // Own axes are turned by the rotation at the time of the call, not the one at the next step.
    addedVelocity += axes == Axes::Own ? rotation() * change : change;
}

void Rigidbody::AddAngularVelocityChange(Vec3 change, Axes axes) {
    addedSpin += axes == Axes::Own ? rotation() * change : change;
}

void Rigidbody::AddForce(Vec3 force, Axes axes) {
    addedForce += axes == Axes::Own ? rotation() * force : force;
}

void Rigidbody::Accelerate(float seconds) {
    // The exchanges empty the sums, so each change acts once. A force of 10 on a mass of 2 for
    // 0.02 s adds 0.1.
    velocity_ += std::exchange(addedVelocity, {}) + std::exchange(addedForce, {}) * (seconds / mass);
    if (useGravity) velocity_ += kGravity * seconds;
    // The floor of 0 keeps strong drag from reversing the motion: drag 60 at 0.02 s would give a
    // factor of -0.2.
    velocity_ *= std::max(0.0F, 1 - drag * seconds);

    angularVelocity_ += std::exchange(addedSpin, {});
    angularVelocity_ = ClampLength(angularVelocity_ * std::max(0.0F, 1 - angularDrag * seconds), maxAngularVelocity);

    // One bad number would spread to the pose, and from there to everything that aims at the object.
    if (!std::isfinite(SqrLength(velocity_) + SqrLength(angularVelocity_))) {
        LogError("{}: its velocity is not a number", object().path());
        ComeToRest();
    }
}

}  // namespace vantoria
