// The pilot's hands on the stick and the triggers, and its choice of an enemy.
#include "combat/flight/flight_ai.h"

#include "combat/actors/area.h"
#include "combat/battle_link.h"
#include "combat/flight/flight.h"
#include "engine/core/random.h"
#include "engine/nav/nav_graph.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"

namespace vantoria {
namespace {

constexpr float kStickPerUnit = 0.1F;
constexpr float kFormationMostTurn = 3;
constexpr float kFormationLevelling = 50;
constexpr float kFormationPullPerUnit = 30;
constexpr float kFormationMostPull = 1200;

constexpr float kSearchRange = 10000;
constexpr float kSecondsOnTailBeforeBreaking = 2;
constexpr float kGuardRange = 500;

constexpr float kSecondsPerAim = 0.2F;
// These are cosines: 0.93 is about 21.6 degrees off the nose, and 0.9 about 25.8.
constexpr float kPrimaryCone = 0.93F;
constexpr float kSecondaryCone = 0.9F;
constexpr float kSecondsBeforeSecondary = 3;
constexpr float kPullAwayRadius = 500;
constexpr float kShortestPullAway = 2, kLongestPullAway = 5;  // Seconds.

bool TossCoin() {
    return Random::game().Value() < 0.5F;
}

}  // namespace

void FlightAI::Describe(Type<FlightAI>& type) {
    type.Field("astar", &FlightAI::astar);
    type.Field("boostDist", &FlightAI::boostDist);
    type.Field("attackMinDist", &FlightAI::attackMinDist);
    type.Field("weapon0Dist", &FlightAI::weapon0Dist);
    type.Field("weapon1Dist", &FlightAI::weapon1Dist);
}

void FlightAI::Init(Flight& flight) {
    // Init can run again on a reused plane; without this the loops of the last flight would run
    // beside the new ones.
    StopRoutines();
    SetEnabled(true);
    f = flight;
    f->enemy = nullptr;
    home = targetPos = object().position();
    baseArea = Area::GetClosetArea(home, Area::Type::Battle);
    state = f->leader ? State::FollowLeader : State::Idle;
    t_wander = t_tracking = t_weapon0 = t_followed = t_following = 0;
    isObstacleAhead = isFiring = false;
    actOnReached = {};

    Run(ChangeState());
    Run(UpdateTargetPos());
    Run(CheckObstacle());
    Run(UpdateWeapon());
}

void FlightAI::Stop() {
    StopRoutines();
    SetEnabled(false);
}

void FlightAI::OnAttacked(Actor* from) {
    if (!f) return;
    // A null attacker clears the enemy, and ChangeState then turns Engage back into Idle on its
    // next pass.
    f->enemy = from;
    state = State::Engage;
    if (TossCoin()) f->Skill();
}

void FlightAI::ForceMoveTo(Vec3 point, std::function<void()> onReached) {
    targetPos = point;
    state = State::ForceMoveTo;
    actOnReached = std::move(onReached);
}

void FlightAI::OnUpdate() {
    if (!f) return;
    const float dt = Time::deltaTime();
    // Formation flying bypasses the stick and pushes the body directly, but an obstacle ahead
    // hands the plane back to the stick.
    if (state == State::FollowLeader && !isObstacleAhead && f->leader) return HoldFormation(dt);

    const Pose& pose = object().pose();
    const Vec3 offset = conjugate(pose.rotation) * (targetPos - pose.position);
    // The offset is in the plane's own axes: a target 4 units to one side gives a stick of 0.4,
    // and from 10 units on it is at full deflection.
    f->OnInputUpdate(ClampLength(Vec2{offset} * kStickPerUnit, 1), dt);
}

void FlightAI::HoldFormation(float dt) {
    const Pose pose = object().pose();
    const Vec3 toPlace = targetPos - pose.position;
    const float gap = length(toPlace);
    Rigidbody& body = *f->rg;
    // toPlace keeps its length, so the turn grows with the square of the gap up to 3 and in
    // proportion beyond: a gap of 2 to the side weighs 4, one of 10 weighs 30.
    body.AddAngularVelocityChange(cross(pose.forward(), toPlace) * dt * std::min(gap, kFormationMostTurn));
    body.AddAngularVelocityChange(cross(pose.up(), f->leader->object().up()) * dt * kFormationLevelling);
    // The pull is 600 at a gap of 20 and reaches its cap of 1200 at 40.
    body.AddVelocityChange(pose.forward() * dt * std::min(gap * kFormationPullPerUnit, kFormationMostPull));
}

Routine FlightAI::ChangeState() {
    while (f) {
        DropDeadEnemy();
        if (t_following > kSecondsOnTailBeforeBreaking) {
            t_following = 0;
            f->enemy = nullptr;
            state = State::Idle;
        }

        if (state == State::Engage && f->enemy) {
            // WorkTriggers holds back the secondary until this passes 3 seconds; the reset below
            // makes the wait start afresh.
            t_tracking += kTick;
        } else if (state != State::FollowSpline) {
            t_tracking = 0;
            if (state == State::Engage) {
                state = State::Idle;
            } else if (state != State::Runaway) {
                co_await ChooseTarget();
            }
        }

        const Actor* ward = f->priorProtect.get();
        if (ward && distance(ward->object().position(), object().position()) > kGuardRange) f->enemy = nullptr;
        co_await Seconds{kTick};
    }
}

void FlightAI::DropDeadEnemy() {
    const Actor* enemy = f->enemy.get();
    if (enemy && IsOutOfTheFight(*enemy)) f->enemy = nullptr;
}

bool FlightAI::IsOutOfTheFight(const Actor& actor) {
    return !actor.object().isActive() || (actor.hpS && actor.hpS->c <= 0);
}

// Half of the time the pilot dawdles, so that a squad does not turn as one.
Routine FlightAI::ChooseTarget() {
    if (!TossCoin()) {
        const float pause = Random::game().Range(0.5F, 2.0F);
        // ChangeState awaits this, so its timers and checks stand still for the pause as well.
        co_await Seconds{pause};
    } else if (f->enemy) {
        state = State::Engage;
    } else {
        FindEnemy();
    }
}

void FlightAI::FindEnemy() {
    const BattleLink& battle = BattleLink::Get();
    if (TossCoin()) f->enemy = battle.GetClosetEnemy(object(), kSearchRange, MarkType::Turret);
    if (!f->enemy) f->enemy = battle.GetClosetEnemy(object(), kSearchRange, MarkType::Flight);
    // The state stays as it is; a later ChooseTarget that finds the enemy set goes over to Engage.
    if (f->enemy) return;

    if (f->leader) {
        if (IsOutOfTheFight(*f->leader)) f->leader = nullptr;
        state = f->leader ? State::FollowLeader : State::Idle;
    }
    if (f->priorTarget) {
        f->enemy = f->priorTarget;
        state = State::Engage;
    }
}

FlightAI::Bearing FlightAI::BearingOfEnemy() const {
    const Vec3 toEnemy = f->enemy->object().position() - object().position();
    // The dot is 1 for an enemy dead ahead, 0 abeam and -1 behind.
    return {length(toEnemy), dot(object().forward(), Normalized(toEnemy))};
}

Routine FlightAI::UpdateWeapon() {
    while (f) {
        // Checked here as well, because ChangeState can be up to 2 seconds into a pause while the
        // triggers go on.
        DropDeadEnemy();
        if (f->enemy) {
            WorkTriggers();
        } else {
            CeaseFire();
        }
        co_await Seconds{kSecondsPerAim};
    }
}

void FlightAI::WorkTriggers() {
    const Bearing bearing = BearingOfEnemy();
    // With the first area's distances of 400 and 560, the gun fires below 400 and the secondary
    // between the two; at exactly 400 neither does.
    const bool isInSecondaryRange = bearing.dist > weapon0Dist && bearing.dist < weapon1Dist;
    if (bearing.dot > kPrimaryCone && bearing.dist < weapon0Dist) {
        // The trigger is pulled once, on the pass where firing begins, and not again every 0.2
        // seconds.
        if (!std::exchange(isFiring, true)) f->UseWeapon0(true);
        if (bearing.dist < attackMinDist) PullAwayFromGroundTarget();
    } else if (bearing.dot > kSecondaryCone && isInSecondaryRange && t_tracking > kSecondsBeforeSecondary) {
        if (isFiring) return;
        // The next secondary needs another 3 seconds of tracking.
        t_tracking = 0;
        f->UseWeapon1(true);
    } else {
        CeaseFire();
    }
}

void FlightAI::PullAwayFromGroundTarget() {
    // No new point is picked while t_weapon0 is at 2 or more, nor when the enemy is itself a
    // plane.
    if (t_weapon0 >= kShortestPullAway || dynamic_cast<Flight*>(f->enemy.get())) return;
    Random& random = Random::game();
    t_weapon0 = random.Range(kShortestPullAway, kLongestPullAway);
    targetPos = f->enemy->object().position() + random.InsideUnitSphere() * kPullAwayRadius;
}

void FlightAI::CeaseFire() {
    // Nothing is sent unless the gun was firing, so this can be called on every pass.
    if (!std::exchange(isFiring, false)) return;
    f->UseWeapon0(false);
    f->UseWeapon1(false);
}

}  // namespace vantoria
