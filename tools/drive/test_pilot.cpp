/*
 * Flies a battle by deciding afresh each frame what a player would do. Update passes the plane to
 * Decide, which picks a target, gets a course from Approach, Attack or Strafe, lets a break-off
 * and then any obstacle overrule it, and turns the result into a stick deflection. Carry hands
 * that Intent to the thumb and the button fingers. Between frames the pilot remembers its target,
 * a break-off under way, how long it has been turning in vain, and whether it is boosting or
 * flying off for another run.
 */
#include "drive/test_pilot.h"

#include "battle/director/gm.h"
#include "battle/hud/ui_hud.h"
#include "combat/actors/area.h"
#include "combat/flight/flight.h"
#include "combat/shots/shot_missile.h"
#include "combat/weapons/vehicle_part_weapon.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "foundation/layer.h"

namespace vantoria::drive {
namespace {

constexpr float kDegreesForFullStick = 7;
// The plane cannot roll, so it turns round on the level and never loops.
constexpr float kSteepestClimb = 50;
constexpr float kAimedDegrees = 14;
constexpr float kGunRange = 700, kMissileRange = 900;
constexpr float kBoostRange = 550, kRaceBoostRange = 250;
// Just above the 2 that Decide asks for before a roll, so a boost never uses up the last way out.
constexpr float kBoostKeptForEvading = 2.1F;
constexpr float kEvadeRange = 130;
constexpr float kRepairBelow = 0.45F;
constexpr float kSecondsOfFutileTurning = 9;
constexpr float kLookAheadSeconds = 2.5F, kLeastLookAhead = 100, kWingClearance = 12;
constexpr float kSizeOfAPlane = 12;
// A run opens out to the first distance and may be given up within the last. The gap between them
// keeps the plane from changing its mind every frame.
constexpr float kRunStart = 420, kRunHeight = 180, kTooCloseToTurnIn = 200;

Vec3 VelocityOf(const Actor& actor) {
    return actor.rg ? actor.rg->velocity() : Vec3{};
}

Vec3 CenterOf(const Actor& actor) {
    return actor.tr().position() + actor.tr().rotation() * actor.centerOffset;
}

bool IsAlive(const Actor& actor) {
    return actor.object().isActive() && actor.hpS && actor.hpS->c > 0;
}

// A direction straight up or down has no level part, so kForward stands in for it and the callers
// always get something to turn from.
Vec3 Level(Vec3 direction) {
    const Vec3 level = Normalized(Vec3{direction.x, 0, direction.z});
    return level == Vec3{} ? kForward : level;
}

// Both angles are in degrees. The climb is counted from the horizon, not from the slope of the
// direction, which only gives the bearing.
Vec3 Heading(Vec3 direction, float turn, float climb) {
    return LookRotation(Level(direction)) * Euler(-climb, turn, 0) * kForward;
}

// Steers by way of a nearer heading, at most 60 degrees aside and 50 up or down, so that a goal
// behind the plane becomes a level turn and not a loop. The remaining error is scaled by 7
// degrees: 3.5 degrees off gives half a stick, and 7 or more gives all of it.
Vec2 StickTowards(const Pose& pose, Vec3 direction) {
    const float climb = degrees(std::asin(std::clamp(Normalized(direction).y, -1.0F, 1.0F)));
    const Vec3 nose = Level(pose.forward()), wanted = Level(direction);
    const float turn = degrees(std::atan2(cross(nose, wanted).y, dot(nose, wanted)));
    const Vec3 near =
        Heading(nose, std::clamp(turn, -60.0F, 60.0F), std::clamp(climb, -kSteepestClimb, kSteepestClimb));
    const Vec3 local = inverse(pose.rotation) * near;
    const Vec2 error{degrees(std::atan2(local.x, local.z)), degrees(std::asin(std::clamp(local.y, -1.0F, 1.0F)))};
    // Never quite zero, as that would take the thumb off the stick.
    return ClampLength(error / kDegreesForFullStick, 1) + Vec2{0, 1e-6F};
}

// Planes are dodged apart from this; here count the ground and whatever is as solid.
bool IsClear(const Flight& plane, Vec3 direction, float reach) {
    const Vec3 from = plane.tr().position();
    if (Physics::Get().SphereCast(from, kWingClearance, direction, reach, 1 << Layer::kScenery)) return false;
    if (Physics::Get().Raycast(from, direction, reach, 1 << Layer::kScenery)) return false;
    const auto hit = Physics::Get().SphereCast(from, kWingClearance, direction, reach, Layer::CharacterOnly);
    return !hit || hit->object->GetInParent<Flight>();
}

// The way out, when the plane's course or the one that it wants ends in something.
std::optional<Vec3> WayAround(const Flight& plane, Vec3 wanted) {
    const Vec3 nose = plane.tr().forward();
    // Looks further ahead the faster the plane is: 150 units at a speed of 60, and never less than
    // 100, which is what any speed under 40 gets.
    const float reach = std::max(kLeastLookAhead, length(VelocityOf(plane)) * kLookAheadSeconds);
    // The plane cannot swing round at once, so the course is tested only 25 degrees into the turn,
    // along with the present nose.
    const Vec3 next = RotateTowards(LookRotation(nose), LookRotation(wanted), 25) * kForward;
    if (IsClear(plane, nose, reach) && IsClear(plane, next, reach)) return std::nullopt;

    // Turn and climb in degrees, in order of preference: a gentle climb straight on first, then
    // wider turns to either side. The first clear one wins, and it has to be clear for 1.3 times
    // the reach, so that the way out does not close again right away.
    constexpr Vec2 kTurnsAndClimbs[] = {{0, 10}, {0, 30}, {40, 25}, {-40, 25}, {0, 50}, {80, 35}, {-80, 35}};
    for (const Vec2& way : kTurnsAndClimbs) {
        const Vec3 heading = Heading(nose, way.x, way.y);
        if (IsClear(plane, heading, reach * 1.3F)) return heading;
    }
    // Nothing is clear, so this takes a hard climbing turn without testing it.
    return Heading(nose, 120, kSteepestClimb);
}

const VehiclePartWeapon* WeaponOn(const Flight& plane, HudButton button) {
    const auto parts = plane.PartsOn(button);
    return parts.empty() ? nullptr : dynamic_cast<const VehiclePartWeapon*>(parts.front().get());
}

bool CanLaunch(const Flight& plane, float range, float offNose) {
    const VehiclePartWeapon* weapon = WeaponOn(plane, HudButton::Weapon1);
    if (!weapon || weapon->isReloading || range > kMissileRange) return false;
    const bool isGuided = weapon->fireType == VehiclePartWeapon::WeaponType::GuidedShot;
    // A guided shot waits for a full lock. Any other has to be aimed by the nose, within about 4.7
    // degrees and 350 units.
    return isGuided ? UiHud::ins->lockOnRatio >= 1 : offNose < kAimedDegrees / 3 && range < kGunRange / 2;
}

bool IsMissileClose(const Flight& plane) {
    return std::ranges::any_of(plane.followingMissiles, [&plane](const Ref<ShotMissile>& missile) {
        return missile && distance(missile->object().position(), plane.tr().position()) < kEvadeRange;
    });
}

// What the step is about comes first; then what can be brought under the guns soonest.
float Reluctance(const Flight& plane, const Actor& enemy, bool isCurrent) {
    const Stage::Step* step = Stage::ins->step();
    const bool isObjective = step && std::ranges::count(step->targets, Ref(&enemy)) > 0;
    const Vec3 offset = enemy.tr().position() - plane.tr().position();
    // A degree off the nose costs as much as 3 units of distance: an enemy 400 away at 90 degrees
    // comes to 670 and loses to one 600 away dead ahead.
    const float effort = length(offset) + 3 * Angle(plane.tr().forward(), offset);
    // The current target keeps a bonus, so that the pilot does not waver between two of about the
    // same effort: another has to come under 60 percent of its figure, objectives aside.
    return effort * (isObjective ? 0.2F : 1) * (isCurrent ? 0.6F : 1);
}

}  // namespace

// Takes the first target of the step, in the step's own order, that has a mark on the display. In
// a boss step any type of mark will do; otherwise it has to be an objective mark.
Actor* MarkedObjective() {
    const Stage::Step* step = Stage::ins ? Stage::ins->step() : nullptr;
    if (!step || step->isDone) return nullptr;
    for (const Ref<Actor>& each : step->targets) {
        const auto marksIt = [&](const auto& mark) {
            return mark->actor == each && (mark->type == MarkType::Objective || step->type == StepType::Boss);
        };
        if (each && std::ranges::any_of(UiHud::ins->marks, marksIt)) return each.get();
    }
    return nullptr;
}

void TestPilot::Update() {
    const auto* plane = GM::ins ? dynamic_cast<const Flight*>(GM::ins->lVehicle.get()) : nullptr;
    const bool canFly = plane && IsAlive(*plane) && Time::timeScale() > 0 && GM::ins->canvas->isActive();
    // Without a living plane, with time stopped or with the canvas hidden, an empty Intent lets go
    // of all the flight controls. The tutorial and the dialogue are tapped all the same.
    Carry(canFly ? Decide(*plane) : Intent{});
    tutorial.Tap(true);
    dialogue.Tap(true);
}

// Guns, boost and brake stay down as long as they are wanted. The other three are tapped, so a
// lasting wish becomes a series of presses.
void TestPilot::Carry(const Intent& intent) {
    thumb.deflection = intent.stick;
    gun.Hold(intent.fires);
    boost.Hold(intent.boosts);
    brake.Hold(intent.brakes);
    launcher.Tap(intent.launches);
    evade.Tap(intent.evades);
    repair.Tap(intent.repairs);
}

void TestPilot::LetGo() {
    Carry({});
    tutorial.Hold(false);
    dialogue.Hold(false);
}

// The course may be an offset of any length, since only its direction steers. Order matters here:
// the target comes before the manoeuvre, and the obstacle check comes last so that it can overrule
// everything before it.
TestPilot::Intent TestPilot::Decide(const Flight& plane) {
    const Actor* objective = MarkedObjective();
    const Stage::Step* step = Stage::ins->step();
    ChooseTarget(plane);

    Intent intent;
    Vec3 course = Level(plane.tr().forward());
    if (step && step->type == StepType::MoveTo) {
        // While the caption is up there is no marker yet, and the plane holds its course.
        if (objective) course = Approach(plane, objective->tr().position(), intent);
        const bool isRace = objective && step->duration > 0;
        // Approach returned the whole offset, so its length is the distance left. In a timed step
        // this boosts from 250 units on, where Approach alone waits for 550.
        intent.boosts |=
            isRace && length(course) > kRaceBoostRange && Angle(plane.tr().forward(), course) < kAimedDegrees;
    } else if (target) {
        course = target->markType == MarkType::Flight ? Attack(plane, intent) : Strafe(plane, intent);
    } else if (const Area* zone = Area::GetClosetArea(plane.tr().position(), Area::Type::Battle)) {
        course = zone->object().position() - plane.tr().position();
    }
    // This comes after the manoeuvres, so a break-off that one of them has just begun already
    // counts in this frame.
    if (Time::time() < breakOffUntil) course = breakOffHeading;
    if (const auto way = WayAround(plane, course)) {
        course = *way;
        intent.boosts = false;
        // A strafing run that was spoilt by an obstacle is not resumed from here; the plane first
        // flies off for a new one.
        isExtending = true;
    }
    intent.stick = StickTowards(plane.tr().pose(), course);

    // A boost starts from a well filled gauge, and stops short of what a roll costs.
    const Stat::S& gauge = plane.boostGauge();
    // With a gauge of 5, a boost starts above 4 and then goes on until 2.1. A single threshold
    // would make it stutter as the gauge drains and refills.
    isBoosting = intent.boosts = intent.boosts && gauge.c > (isBoosting ? kBoostKeptForEvading : gauge.m * 0.8F);
    intent.evades = IsMissileClose(plane) && gauge.c >= 2 && !plane.isOnSkill;
    intent.repairs = plane.hpS->c < plane.hpS->m * kRepairBelow;
    return intent;
}

void TestPilot::ChooseTarget(const Flight& plane) {
    // The old target is taken out first, so that none is left when no mark qualifies, but it is
    // remembered for its bonus in Reluctance.
    const Ref<Actor> current = std::exchange(target, nullptr);
    float least = std::numeric_limits<float>::max();
    for (const auto& mark : UiHud::ins->marks) {
        Actor* enemy = mark->actor.get();
        if (!enemy || !mark->showMark || !IsAlive(*enemy) || enemy->object().tag == plane.object().tag) continue;
        const float reluctance = Reluctance(plane, *enemy, current == enemy);
        if (reluctance < least) {
            least = reluctance;
            target = enemy;
        }
    }
}

// Heads for the goal, boosting when it is far and ahead, and braking when it is near and well to
// the side, to tighten the turn. Boost and brake are assigned outright, so callers make their own
// changes to them afterwards.
Vec3 TestPilot::Approach(const Flight& plane, Vec3 goal, Intent& intent) {
    const Vec3 offset = goal - plane.tr().position();
    const float offNose = Angle(plane.tr().forward(), offset);
    intent.boosts = length(offset) > kBoostRange && offNose < 20;
    intent.brakes = length(offset) < 250 && offNose > 35;

    // What lies inside the turning circle is only reached from further off.
    if (offNose < kAimedDegrees || Time::time() < breakOffUntil) turningSince = Time::time();
    // After 9 seconds without the goal within 14 degrees of the nose, the plane is circling round
    // it. Three seconds straight ahead open up the distance.
    if (Time::time() - turningSince > kSecondsOfFutileTurning) BreakOff(Level(plane.tr().forward()), 3);
    return offset;
}

Vec3 TestPilot::Attack(const Flight& plane, Intent& intent) {
    const Vec3 center = CenterOf(*target);
    const Vec3 offset = center - plane.tr().position();
    const float range = length(offset);
    const float offNose = Angle(plane.tr().forward(), offset);

    const VehiclePartWeapon* weapon = WeaponOn(plane, HudButton::Weapon0);
    const float shotSpeed = weapon ? weapon->stat(Stat::Type::Speed).c : 0;
    // Aims where the target will be when the shot arrives: at range 600 and shot speed 800 that is
    // 0.75 s ahead, or 30 units for a target moving at 40. The lead stops at one second, and
    // without a shot speed there is none.
    const Vec3 lead = shotSpeed > 0 ? VelocityOf(*target) * std::min(range / shotSpeed, 1.0F) : Vec3{};
    const Vec3 course = Approach(plane, center + lead, intent);
    intent.fires = range < kGunRange && offNose < kAimedDegrees;
    intent.launches = CanLaunch(plane, range, offNose);

    const float closingSpeed = dot(VelocityOf(plane) - VelocityOf(*target), Normalized(offset));
    const float room = range - target->radius - kSizeOfAPlane;
    // Turns away when less than 0.8 s is left before the two bodies meet: closing at 100, that is
    // within 80 units. The way out leads 45 degrees past the target and upwards.
    if (offNose < 25 && room < closingSpeed * 0.8F) BreakOff(Heading(offset, 45, 25), 0.8F);
    // More time on target: behind a plane, or on the run in at something that stands still.
    if (offNose < 25 && range < 250 && closingSpeed > 10) intent.brakes = true;
    return course;
}

// Whatever is on the surface, or is huge and slow, is attacked in runs from a distance.
Vec3 TestPilot::Strafe(const Flight& plane, Intent& intent) {
    const Vec3 from = plane.tr().position(), nose = plane.tr().forward();
    const Vec3 offset = CenterOf(*target) - from;
    const float levelRange = length(Vec2{offset.x, offset.z}) - target->radius;
    // Too close and too far off the nose to turn in, so the plane opens the distance. Between 200
    // and 420 units it keeps doing whatever it was doing.
    if (levelRange < kTooCloseToTurnIn && Angle(nose, offset) > 40) isExtending = true;
    if (levelRange > kRunStart) isExtending = false;

    if (isExtending) {
        intent.boosts = true;
        // Aims for 180 units above the target while flying off: at 100 above it, 80 are missing,
        // which gives a climb of 20 degrees. No guns are used on this leg, as Attack is not
        // reached.
        const float heightToGain = offset.y + kRunHeight;
        return Heading(nose, 0, std::clamp(heightToGain / 4, -10.0F, 25.0F));
    }
    // The ray ends short of the target's own body, so that only something in between counts as a
    // hill.
    const float clearRange = length(offset) - target->radius - kSizeOfAPlane;
    const bool isBehindHill = Physics::Get().Raycast(from, offset, clearRange, 1 << Layer::kScenery).has_value();
    // A run that starts low ends early, pulling up from the ground short of the target.
    const bool isTooLow = levelRange > kGunRange && -offset.y < kRunHeight;
    const Vec3 course = Attack(plane, intent);
    // These adjust what Attack has just set, so they have to follow it: boost only beyond 900
    // units, and brake to stay longer on the run while firing.
    intent.boosts &= levelRange > kMissileRange;
    intent.brakes |= intent.fires && levelRange < kRunStart;
    if (isBehindHill || isTooLow) return Heading(offset, 0, 15);
    // Still out of gun range and less than 360 above the target, it stays level and saves the dive
    // for the run itself.
    return levelRange > kGunRange && -offset.y < 2 * kRunHeight ? Level(offset) : course;
}

void TestPilot::BreakOff(Vec3 heading, float seconds) {
    // A break-off under way is never replaced or prolonged, although the callers ask again each
    // frame while their reason lasts.
    if (Time::time() < breakOffUntil) return;
    breakOffHeading = heading;
    breakOffUntil = Time::time() + seconds;
}

}  // namespace vantoria::drive
