#pragma once

#include "engine/scene/component.h"

namespace vantoria {

namespace collision {
struct Body;
class Solver;
}  // namespace collision

enum class Axes { World, Own };

// Moves its object, with the colliders on and below it as one solid whose centre of mass is the object's origin. Each
// step it takes the changes added since the last one, then gravity, then drag. Setting the object's pose puts the body
// there. Deactivating it brings it to rest.
class Rigidbody : public Component {
public:
    float mass = 1;
    float drag = 0;  // The velocity is multiplied by 1 - drag * dt each step.
    float angularDrag = 0.05F;
    float maxAngularVelocity = 7;
    float friction = 0.6F;
    bool useGravity = true;
    // The world axes along and about which it may not move: "xz".
    std::string freezePosition;
    std::string freezeRotation;

    Rigidbody();
    ~Rigidbody() override;
    static void Describe(Type<Rigidbody>& type);

    // A kinematic body is moved only by scripts. It stands still when it becomes one, and ignores what is added.
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);

    const Pose& pose() const { return object().pose(); }
    Vec3 position() const { return pose().position; }
    Quat rotation() const { return pose().rotation; }

    // As the last step left them. Spin is in radians a second, about the world's axes.
    Vec3 velocity() const { return velocity_; }
    Vec3 angularVelocity() const { return angularVelocity_; }
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 angularVelocity);

    // These take effect in the next step. The first two ignore mass.
    void AddVelocityChange(Vec3 change, Axes axes = Axes::World);
    void AddAngularVelocityChange(Vec3 change, Axes axes = Axes::World);
    // Pushes for the length of one step.
    void AddForce(Vec3 force, Axes axes = Axes::World);

private:
    friend class collision::Solver;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void CheckAsset(AssetCheck& check) const;
    void Accelerate(float seconds);
    void ComeToRest();
    static void RefitColliders(const Object& from);

    bool isKinematic_ = false;
    Vec3 velocity_, angularVelocity_;
    Vec3 addedVelocity, addedSpin, addedForce;
    std::unique_ptr<collision::Body> body;
};

}  // namespace vantoria
