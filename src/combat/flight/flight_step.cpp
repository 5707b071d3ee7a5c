// The flight model. Thrust works against a strong drag, so speed and rate of turn settle within a fraction of a second.
#include "combat/flight/engine_effects.h"
#include "combat/flight/flight.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"

namespace vantoria {
namespace {

constexpr float kDrag = 10;
constexpr float kDiveGainPerSecond = 2.25F;
constexpr float kMostDiveSpeed = 4.5F;
constexpr float kBoostThrust = 2;  // This and the next are multiples of Accel.
constexpr float kBrakeThrust = -0.5F;
constexpr float kThrustEasing = 3;
constexpr float kBoostDrainPerSecond = 3;
constexpr float kBoostLockoutSeconds = 3;
constexpr float kTurnPerManeuver = 0.15F;
constexpr float kSelfRighting = 15;

constexpr float kThrottlePerThrust = 0.025F;
constexpr float kPropellerDegreesPerSecond = 10000;
constexpr float kBankDegrees = 55;
constexpr float kPlayerStickEasing = 5;
constexpr float kPilotStickEasing = 0.75F;
constexpr float kThickAirCeiling = 500;  // The wind dies away between these two heights.
constexpr float kThinAirFloor = 700;
constexpr float kWindPerSpeed = 0.02F;

struct EngineLook {
    float roarVolume, roarPitch, roarEasing;
    float flameIntensity, flameLength, flameEasing;
};
constexpr EngineLook kBoosting{1, 1, 10, 2, 1.5F, 10};
constexpr EngineLook kCruising{0, 0.3F, 2, 0.6F, 1, 5};

}  // namespace

// Whatever a plane was doing when it last went to the pool.
void Flight::ForgetLastFlight() {
    // Routines stop first: one still running would write its roll angle or stick over the values
    // reset below.
    StopRoutines();
    EndManoeuvres();
    isBoostOn = isBreakOn = false;
    addSpeed = addSpeedByGravity = addSpeedByBoost = addSpeedByBreak = 0;
    fwdForce = t_boostDepletion = 0;
    inputXL_mesh = inputYL_mesh = 0;
    relVel = {};
    rg->drag = rg->angularDrag = kDrag;
    if (meshRoot) meshRoot->SetLocalRotation({});
}

// One step of flight. The dive, boost and brake updates must come before ApplyThrust, which adds
// up what they leave, and the model is animated last from the resulting thrust.
void Flight::OnInputUpdate(Vec2 move, float dt) {
    if (!hpS) return;
    const Pose pose = rg->pose();
    const Vec2 stick = move + Vec2{moveXBySkill, moveYBySkill};
    // Drag fades with control: 10 at full, 5 at half, none at zero, so a plane that has just been
    // hit coasts on instead of stopping short.
    rg->drag = rg->angularDrag = Lerp(0, kDrag, controllabilty);
    relVel = conjugate(pose.rotation) * rg->velocity();

    UpdateDiveSpeed(pose, dt);
    UpdateBoostGauge(dt);
    UpdateBrake(dt);
    Steer(pose, stick, dt);
    ApplyThrust(pose, dt);
    if (isLocal) UpdatePlayerEffects(pose, stick, dt);
    AnimateModel(stick, dt);
    if (useCam && IsAlive()) chaseCamera.Follow(*this, pose, stick.x, dt);
}

void Flight::UpdateDiveSpeed(const Pose& pose, float dt) {
    const float climb = pose.forward().y;
    // The limit shrinks with the slope. A dive with climb at -0.5 gains 1.125 a second up to 2.25,
    // reached after two seconds; levelling out brings the limit to 0 and wipes the gain at once.
    // Climbing does the same with the sign turned.
    const float limit = kMostDiveSpeed * std::abs(climb);
    addSpeedByGravity = std::clamp(addSpeedByGravity - kDiveGainPerSecond * climb * dt, -limit, limit);
}

void Flight::UpdateBoostGauge(float dt) {
    Stat::S& gauge = boostGauge();
    float left = gauge.c;
    // A gauge of 6 gives two seconds of boost. Running dry switches the boost off and starts a
    // lockout of three seconds in which nothing refills; after that it gains 1 a second. Letting
    // go earlier skips the lockout.
    if (isBoostOn && left > 0 && t_boostDepletion <= 0) {
        addSpeedByBoost = kBoostThrust * AcL->c;
        left -= kBoostDrainPerSecond * dt;
        if (left <= 0) {
            t_boostDepletion = kBoostLockoutSeconds;
            isBoostOn = false;
        }
    } else {
        t_boostDepletion -= dt;
        // Boost thrust comes in at full strength but fades out gradually, so speed doesn't drop
        // with a jolt.
        addSpeedByBoost = Lerp(addSpeedByBoost, 0, kThrustEasing * dt);
        if (t_boostDepletion <= 0) left += dt;
    }
    gauge.SetC(left);
    UpdateUIBoost();
}

void Flight::UpdateUIBoost() {
    const Stat::S& gauge = boostGauge();
    OnBoostChanged.Raise(*this, gauge.c, gauge.m);
}

void Flight::UpdateBrake(float dt) {
    addSpeedByBreak = Lerp(addSpeedByBreak, isBreakOn ? kBrakeThrust * AcL->c : 0, kThrustEasing * dt);
}

// The stick pitches and yaws. Nothing rolls the plane but its own wish to fly level.
void Flight::Steer(const Pose& pose, Vec2 stick, float dt) {
    const float authority = controllabilty * dt;
    rg->AddAngularVelocityChange(Vec3{-stick.y, stick.x, 0} * kTurnPerManeuver * moV->c * authority, Axes::Own);

    const Vec3 nose = pose.forward();
    // The up direction a plane with this nose would have with its wings level. Both ups are at
    // right angles to the nose, so the correction turns about the nose alone and never pulls the
    // plane off its heading.
    const Vec3 levelUp = LookRotation(nose) * kUp;
    // Straight up or down there is no level to return to, so the righting fades from full in level
    // flight to nothing there.
    const float flatness = Lerp(1, 0, std::abs(nose.y));
    rg->AddAngularVelocityChange(cross(pose.up(), levelUp) * kSelfRighting * flatness * authority);
}

void Flight::ApplyThrust(const Pose& pose, float dt) {
    // Boost and brake scale with Accel, the dive doesn't. At an Accel of 20, cruising thrust is
    // 20, settled boost 60 and settled braking 10, before the dive is added.
    addSpeed = addSpeedByGravity + addSpeedByBoost + addSpeedByBreak;
    fwdForce = (AcL->c + addSpeed) * controllabilty;
    const float lift = Lerp(0, -kGravity.y * dt, controllabilty);
    rg->AddVelocityChange((pose.forward() * fwdForce + kUp * lift) * dt * spD->c);
}

float Flight::throttle() const {
    // A thrust of 40 reads as 1. A thrust of 20 gives 0.5, which plays the engine at its normal
    // pitch and turns propellers 5000 degrees a second.
    return fwdForce * kThrottlePerThrust;
}

void Flight::UpdatePlayerEffects(const Pose& pose, Vec2 stick, float dt) {
    const EngineLook& look = isBoostOn ? kBoosting : kCruising;
    if (speedFx) {
        // The bounds are given high to low, so the result falls with height: 1 at 500, 0.5 at 600,
        // 0 at 700.
        const float air = InverseLerp(kThinAirFloor, kThickAirCeiling, pose.position.y);
        speedFx->SetSpeed(air, relVel.z * kWindPerSpeed, look.roarVolume, look.roarPitch, look.roarEasing, dt);
    }
    // Qualified because plain Boost would name the method inside this class.
    for (const Ref<vantoria::Boost>& flame : boostFxs) {
        flame->UpdateIt(dt, look.flameIntensity, look.flameLength, look.flameEasing);
    }
    for (const Ref<TrailRenderer>& trail : trails) trail->SetEnabled(isBoostOn);
    if (aSource_engine) aSource_engine->pitch = Lerp(0.5F, 1.5F, throttle());

    inputXL_mesh = Lerp(inputXL_mesh, stick.x, kPlayerStickEasing * dt);
    inputYL_mesh = Lerp(inputYL_mesh, stick.y, kPlayerStickEasing * dt);
    for (MovablePart& surface : mParts) surface.Update(inputXL_mesh, inputYL_mesh);
}

void Flight::AnimateModel(Vec2 stick, float dt) {
    // The player's stick was already eased in UpdatePlayerEffects; easing it here too would move
    // it twice a frame.
    if (!isLocal) inputXL_mesh = Lerp(inputXL_mesh, stick.x, kPilotStickEasing * dt);
    for (const Ref<Object>& propeller : propellers) {
        propeller->Rotate(kUp * throttle() * kPropellerDegreesPerSecond * dt);
    }
    if (!meshRoot) return;
    // Only the model banks, not the body that steers. A settled stick of 1 leans it 55 degrees,
    // with the hit shake and the roll manoeuvre added on top.
    const float roll = meshAngZAddByHit - kBankDegrees * inputXL_mesh + meshAngZAddBySkill;
    meshRoot->SetLocalRotation(Euler(meshAngXAddBySkill, 0, roll));
}

}  // namespace vantoria
