#pragma once

#include "engine/core/math.h"

namespace vantoria {

class Collider;

// The messages below go to the collider's object and to the object of its Rigidbody, within the physics step.

struct Contact {
    Collider& own;
    Collider& other;
    Vec3 point;
    Vec3 normal;        // Away from the other.
    float impulse = 0;  // The mass times the speed lost along the normal.
};

class ContactReceiver {
public:
    // Two solid colliders have begun to touch. At least one is carried by a body that is not kinematic.
    virtual void OnContact(const Contact& contact) = 0;

protected:
    ~ContactReceiver() = default;
};

// For two colliders of which at least one is a trigger and at least one has a Rigidbody, kinematic or not.
// Both sides are told.
class TriggerReceiver {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // Every step, from the first.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    // Also when the other is switched off, but not when it is destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerReceiver() = default;
};

}  // namespace vantoria
