// The boost, the evasive roll, the spiral and the flap manoeuvre.
#include "combat/battle_link.h"
#include "combat/flight/flight.h"
#include "combat/shots/shot_missile.h"
#include "engine/physics/rigidbody.h"
#include "foundation/animation/acurve_manager.h"
#include "foundation/layer.h"
#include "foundation/sound/audio_manager.h"

namespace vantoria {
namespace {

constexpr float kEvadeCost = 2;
constexpr float kRollJerk = 1250;
constexpr float kRollShakeOffRange = 200;

constexpr Vec2 kSpiralStick{2, 2};
constexpr float kSpiralControl = 0.5F;
constexpr float kSpiralSeconds = 3;

constexpr float kFlapSeconds = 3.2F;
constexpr float kFlapSurge = 1250;
constexpr float kFlapDegreesPerSecond = 320;
constexpr float kFlapSwingSeconds = 1.5F;

}  // namespace

void Flight::Boost(bool isOn) {
    if (isOn && HasBoostLeft()) {
        TurnBoostOn();
    } else {
        isBoostOn = false;
    }
    // Parts are told what the button does, whether or not the gauge let the boost start.
    UseParts(HudButton::Boost, isOn);
}

// The gauge must hold the full price: at 1.9 the roll is refused, at 2 it starts and leaves 0.
// Missiles are shaken off once, here, while Roll goes on shaking off shots.
void Flight::Evade() {
    if (isOnSkill || !IsAlive()) return;
    if (boostGauge().c < kEvadeCost) {
        if (isLocal) BattleLink::Get().Warn("NotEnoughBoosters");
        return;
    }
    ShakeOffMissiles();
    boostGauge().AddC(-kEvadeCost);
    if (isLocal && AudioManager::ins) AudioManager::ins->Play(ac_evade);
    Run(Roll());
}

Routine Flight::Roll() {
    isOnSkill = true;
    object().SetLayer(Layer::kEvading);
    const float startAngle = meshAngZAddBySkill;
    // The model rolls towards the side the plane is drifting to, while the push below goes the
    // other way.
    const float side = dot(rg->velocity(), object().right()) > 0 ? 1 : -1;
    // t grows before the curves are read, so the last pass reads them at or just past 1 and the
    // model ends its full turn.
    for (float t = 0; t <= 1;) {
        const float dt = Time::deltaTime();
        t += dt;
        const ACurveManager& curves = *ACurveManager::ins;
        rg->AddVelocityChange(kRight * (dt * -side * kRollJerk * curves.zozzz.Evaluate(t)), Axes::Own);
        meshAngZAddBySkill = Lerp(startAngle, startAngle + 360 * side, curves.zhhho.Evaluate(t));
        // Repeated every frame, so shots that come within range during the roll lose their target
        // as well.
        ShakeOffShots(kRollShakeOffRange);
        co_await NextFrame{};
    }
    object().SetLayer(Layer::kActor);
    isOnSkill = false;
}

void Flight::Skill() {
    if (!isOnSkill) Run(Spiral());
}

// Works through the stick: OnInputUpdate adds these values to what the pilot asks for. At half
// control a stick of 2 adds as much turn per frame as a stick of 1 would at full control.
Routine Flight::Spiral() {
    isOnSkill = true;
    moveXBySkill = kSpiralStick.x;
    moveYBySkill = kSpiralStick.y;
    controllabilty = kSpiralControl;
    co_await Seconds{kSpiralSeconds};
    moveXBySkill = moveYBySkill = 0;
    // A plane shot down meanwhile has no control left. Handing it back would restore thrust and
    // steering to a falling wreck.
    if (IsAlive()) controllabilty = 1;
    isOnSkill = false;
}

void Flight::flapBreak() {
    Run(Flap());
}

Routine Flight::Flap() {
    const float startAngle = meshAngXAddBySkill;
    for (float t = 0; t <= kFlapSeconds;) {
        const float dt = Time::deltaTime();
        t += dt;
        rg->AddVelocityChange(kForward * (kFlapSurge * ACurveManager::ins->zozzz.Evaluate(t) * dt), Axes::Own);
        // The nose swings out at 320 degrees a second while the blend draws it back. At 0.75
        // seconds, half of 240 leaves 120 degrees, the widest; at 1.5 it is back at the start
        // angle.
        meshAngXAddBySkill = Lerp(startAngle - kFlapDegreesPerSecond * t, startAngle, t / kFlapSwingSeconds);
        co_await NextFrame{};
    }
}

// Undoes what a manoeuvre cut short would leave behind, since a stopped routine never reaches its
// own last lines.
void Flight::EndManoeuvres() {
    // Only the roll's layer is replaced, so a plane on another one stays there.
    if (object().layer() == Layer::kEvading) object().SetLayer(Layer::kActor);
    isOnSkill = false;
    controllabilty = 1;
    moveXBySkill = moveYBySkill = 0;
    meshAngZAddByHit = meshAngZAddBySkill = meshAngXAddBySkill = 0;
    shakeAddByFire = 0;
}

void Flight::OnMissileFiredToThis(ShotMissile& missile) {
    followingMissiles.emplace_back(missile);
}

void Flight::OnMissileLostThis(ShotMissile& missile) {
    std::erase(followingMissiles, Ref<ShotMissile>(missile));
}

void Flight::ShakeOffMissiles() {
    // One at a time, as a missile that loses its target comes back to this list.
    while (!followingMissiles.empty()) {
        // Held by value and taken off the list before the call, because LoseTarget may change the
        // list and a reference into it would dangle.
        const Ref<ShotMissile> missile = followingMissiles.back();
        followingMissiles.pop_back();
        if (missile) missile->LoseTarget();
    }
}

// Drops shots that are gone and frees those nearer than range; one exactly at range stays. An
// infinite range frees them all. LoseTarget runs inside the erase, so it must not change this list
// itself.
void Flight::ShakeOffShots(float range) {
    std::erase_if(shots, [&](const Ref<Shot>& shot) {
        if (!shot) return true;
        if (distance(shot->object().position(), object().position()) >= range) return false;
        shot->LoseTarget();
        return true;
    });
}

}  // namespace vantoria
