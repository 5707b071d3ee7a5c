#pragma once

// Things that make a battle look alive and take no part in its rules.
#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace vantoria {

// Sinks until it meets something, and then sets its blasts off one after another.
class BoombingMissile : public Component, public ContactReceiver {
public:
    std::vector<Ref<Object>> fxBooms;
    Ref<Object> body;  // What is seen of it until then.
    float boomInterval = 0.2F;
    float boomRadius = 0;
    float moveSpeed = 0;  // A frame.
    Vec3 posBoom;
    bool boomStart = false;

    static void Describe(Type<BoombingMissile>& type);
    void OnContact(const Contact& contact) override;

private:
    void OnUpdate() override;
    Routine Boom();
};

// Crosses the battlefield, towards the far point that lies along its heading from the middle.
class MovingFlightObj : public Component {
public:
    Vec3 Tlocation;
    float toGoalTime = 600;
    bool isMoveForward = false;
    bool keepsHeight = false;  // For a ship, or for planes that should not come down on the way.

    static void Describe(Type<MovingFlightObj>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _coroutine.Stop(); }
    Routine SetOff();

    RoutineHandle _coroutine;
};

// Spins its targets about their own z axes, and may bob up and down.
class RollingObj : public Component {
public:
    bool airBouncing = false;
    float rollSpeed = 0;   // Degrees a frame.
    float bouncSpeed = 0;  // Units a frame.
    float bouncHeight = 0;
    std::vector<Ref<Object>> targets;
    Vec3 vecOrigen;

    static void Describe(Type<RollingObj>& type);

private:
    void OnStart() override { vecOrigen = object().position(); }
    void OnUpdate() override;

    float bobbed = 0;  // Up and down, in all.
};

// Pushes whatever is inside its trigger along its own forward.
class ForceField : public Component, public TriggerReceiver {
public:
    float force = 0;

    static void Describe(Type<ForceField>& type);
    void OnTriggerStay(Collider& other) override;
};

// Marks a balloon, which only needs a moment to settle.
class Balloon : public Component {
    void OnStart() override { Run(Settle()); }
    Routine Settle();
};

}  // namespace vantoria
