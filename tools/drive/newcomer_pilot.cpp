#include "drive/newcomer_pilot.h"

#include "battle/director/gm.h"
#include "battle/hud/ui_hud.h"
#include "combat/flight/flight.h"
#include "combat/weapons/vehicle_part_weapon.h"
#include "drive/test_pilot.h"

namespace vantoria::drive {
namespace {

// A beginner's thumb: an error this big is worth the whole of the gentle push, and the push never goes further.
constexpr float kDegreesForGentlePush = 30;
constexpr float kGentlePush = 0.75F;
// An enemy that is not far gets the gun, wherever it is.
constexpr float kFiringRange = 700;

bool IsAlive(const Actor& actor) {
    return actor.object().isActive() && actor.hpS && actor.hpS->c > 0;
}

bool IsEnemyOf(const Flight& plane, const Actor& actor) {
    return actor.object().tag != plane.object().tag && actor.markType != MarkType::Objective;
}

const VehiclePartWeapon* Gun(const Flight& plane) {
    const auto parts = plane.PartsOn(HudButton::Weapon0);
    return parts.empty() ? nullptr : dynamic_cast<const VehiclePartWeapon*>(parts.front().get());
}

// Straight at it: the error of the nose, sideways and up, in the plane's own axes.
Vec2 GentleStickTowards(const Flight& plane, Vec3 point) {
    const Vec3 local = inverse(plane.tr().rotation()) * (point - plane.tr().position());
    const float sideways = degrees(std::atan2(local.x, local.z));
    const float up = degrees(std::atan2(local.y, length(Vec2{local.x, local.z})));
    // Never quite zero, as that would take the thumb off the stick.
    return ClampLength(Vec2{sideways, up} / kDegreesForGentlePush, kGentlePush) + Vec2{0, 1e-6F};
}

// The marked objective, or else the nearest enemy on the display; none leaves the stick alone.
const Actor* Goal(const Flight& plane) {
    if (const Actor* objective = MarkedObjective()) return objective;
    const Actor* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const auto& mark : UiHud::ins->marks) {
        const Actor* actor = mark->actor.get();
        if (!actor || !mark->showMark || !IsAlive(*actor) || !IsEnemyOf(plane, *actor)) continue;
        if (const float range = distance(actor->tr().position(), plane.tr().position()); range < least) {
            least = range;
            nearest = actor;
        }
    }
    return nearest;
}

// The gun is held down while an enemy is ahead. It stops at a reload, and the thumb has to press again.
bool WantsToFire(const Flight& plane, const Actor& goal) {
    const VehiclePartWeapon* gun = Gun(plane);
    if (!gun || gun->isReloading || !IsEnemyOf(plane, goal)) return false;
    return distance(goal.tr().position(), plane.tr().position()) < kFiringRange;
}

}  // namespace

void NewcomerPilot::Update() {
    const auto* plane = GM::ins ? dynamic_cast<const Flight*>(GM::ins->lVehicle.get()) : nullptr;
    const bool canFly = plane && IsAlive(*plane) && Time::timeScale() > 0 && GM::ins->canvas->isActive();
    const Actor* goal = canFly ? Goal(*plane) : nullptr;
    thumb.deflection = goal ? GentleStickTowards(*plane, goal->tr().position()) : Vec2{};
    gun.Hold(goal && WantsToFire(*plane, *goal));
    tutorial.Tap(true);
}

void NewcomerPilot::LetGo() {
    thumb.deflection = {};
    gun.Hold(false);
    tutorial.Hold(false);
}

}  // namespace vantoria::drive
