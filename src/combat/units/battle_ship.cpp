/*
 * Routines decide where the ship goes, and the physics step takes it there. MoveTo asks the
 * navigation graph for a path and walks its waypoints, leaving the current one in targetPos and
 * its distance in dist, from which OnStep works out the stick. The hit that kills the ship puts
 * the sinking routine in the place of the hunt, and that routine destroys the object in the end.
 */
#include "combat/units/battle_ship.h"

#include "combat/actors/hit_effect.h"
#include "combat/battle_link.h"
#include "combat/units/roamer.h"
#include "combat/units/turret.h"
#include "combat/units/wreck.h"
#include "engine/core/random.h"
#include "engine/nav/nav_graph.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"

namespace vantoria {
namespace {

constexpr float kBossStatMultiple = 0.5F;
constexpr float kAnyDistance = 9999999;
constexpr float kGoalScatter = 100;
constexpr float kSecondsBetweenMoves = 1;
constexpr float kSecondsPerFix = 0.3F;
constexpr float kArrivalDistance = 25;
constexpr float kSecondsAfterArrival = 0.1F;

constexpr float kStickPerUnit = 0.1F;
constexpr float kFullAhead = 0.35F, kSlowAhead = 0.1F;
constexpr float kMostThrottle = 1.1F;

constexpr float kSinkingDrag = 5;
constexpr float kSecondsPerSounding = 0.75F;
constexpr float kSunkHeight = -30;

}  // namespace

void BattleShip::Describe(Type<BattleShip>& type) {
    type.Inherit<Vehicle>();
    type.Field("isAnchored", &BattleShip::isAnchored);
    type.Check(&BattleShip::CheckAsset);
}

void BattleShip::OnCreate() {
    Vehicle::OnCreate();
    isAi = true;
}

float BattleShip::StatMultiple(bool hasBossMark) const {
    return hasBossMark ? kBossStatMultiple : 1;
}

void BattleShip::Start() {
    Vehicle::Start();
    isLocal = false;
    hasAStar = bool(NavGraph::active);
    // An anchored ship gets no hunt, so dist stays 0 and OnStep leaves it alone unless Wander is
    // run.
    if (hasAStar && !isAnchored) Restart(hunting, IEnum_checkEnemy());
}

Routine BattleShip::IEnum_checkEnemy() {
    while (true) {
        if (enemy) {
            const float x = Random::game().Range(-kGoalScatter, kGoalScatter);
            const float z = Random::game().Range(-kGoalScatter, kGoalScatter);
            // The goal is fixed here. The ship sails the whole path before it looks again at where
            // the enemy is.
            const Vec3 goal = enemy->object().position() + Vec3{x, 0, z};
            co_await MoveTo(goal);
        } else {
            enemy = BattleLink::Get().GetClosetEnemy(object(), kAnyDistance, MarkType::None);
        }
        co_await Seconds{kSecondsBetweenMoves};
    }
}

Routine BattleShip::Wander() {
    while (true) {
        const std::optional<Vec3> goal = RandomPointNear(object().position());
        if (!goal) co_return;
        co_await MoveTo(*goal);
        co_await Seconds{kSecondsBetweenMoves};
    }
}

void BattleShip::RequestPath(Vec3 point) {
    // Emptied first, so that MoveTo waits for this answer and does not take the last one. A path
    // without waypoints is an answer too, and ends the move.
    path.reset();
    NavGraph::active->RequestPath(*this, object().position(), point,
                                  [this](const std::vector<Vec3>& found) { path = found; });
}

Routine BattleShip::MoveTo(Vec3 point) {
    if (!NavGraph::active) co_return;
    RequestPath(point);
    while (!path) co_await NextFrame{};

    // A copy, as another request may reset path during the waits below.
    const std::vector<Vec3> waypoints = *path;
    if (waypoints.empty()) co_return;
    for (const Vec3& waypoint : waypoints) {
        targetPos = waypoint;
        do {
            // The wait comes before the measurement. After a change of waypoint the ship already
            // turns to the new one, while dist is for up to 0.3 seconds still that to the old.
            co_await Seconds{kSecondsPerFix};
            dist = distance(object().position(), targetPos);
        } while (dist >= kArrivalDistance);
    }
    co_await Seconds{kSecondsAfterArrival};
}

void BattleShip::OnStep() {
    // Until its first waypoint it has nowhere to turn to.
    if (!hasAStar || dist == 0) return;
    const Vec3 offset = inverse(object().rotation()) * (targetPos - object().position());
    OnInputUpdate(ClampLength(Vec2{offset} * kStickPerUnit, 1), Time::stepLength());
}

void BattleShip::OnInputUpdate(Vec2 move, float dt) {
    // Straight ahead and at least 1.1 away this gives 0.35 * 1.1 = 0.385, and with the stick fully
    // right 0.1 * 1.1 = 0.11. It is an amount per step, so the constants go with the step length.
    const float thrust = Lerp(kFullAhead, kSlowAhead, move.x) * std::min(kMostThrottle, dist);
    rg->AddVelocityChange(kForward * thrust, Axes::Own);
    rg->AddAngularVelocityChange(kUp * move.x * dt, Axes::Own);
}

void BattleShip::OnHit(const DmgInfo& d) {
    // A hit on a sinking ship must not report its death again or start the sinking anew.
    if (!IsAlive()) return;
    BattleLink& battle = BattleLink::Get();
    hpS->c -= d.dmg;
    if (d.isFromPlayer()) battle.OnEnemyHit(*this, d);
    if (IsAlive()) return hitEffect->DoHitParticle(d.hitPoint);

    Turret::DestroyAllOn(object(), d);
    battle.OnActorDestoyed(*this, &d);
    battle.RemoveMark(*this);
    Restart(hunting, IEnum_onDestroy());
}

Routine BattleShip::IEnum_onDestroy() {
    SetEnabled(false);
    hitEffect->DoExplosionParticle();
    ShowWreck(*this);
    rg->drag = kSinkingDrag;
    rg->freezePosition.clear();
    // With its height no longer frozen and its hull a mere trigger, the ship falls through the
    // water, slowed by the drag.
    mainCol->SetTrigger(true);
    do {
        co_await Seconds{kSecondsPerSounding};
    } while (object().position().y > kSunkHeight);
    object().Destroy();
}

void BattleShip::CheckAsset(AssetCheck& check) const {
    check.Require(object().Get<Rigidbody>() && object().Get<HitEffect>() && object().Get<Collider>(),
                  "it needs a Rigidbody, a HitEffect and a collider for its hull");
    for (const Collider* collider : object().GetAllInChildren<Collider>()) {
        // Sinking turns just the main collider into a trigger. Another one has to vanish with
        // hideOnDestroy, which ShowWreck hides only when there is a remain to show.
        const bool goesWithTheShip = remain && hideOnDestroy && collider->object().IsWithin(*hideOnDestroy);
        check.Require(collider == object().Get<Collider>() || goesWithTheShip,
                      "the collider of \"{}\" would keep the wreck afloat", collider->object().name);
    }
}

}  // namespace vantoria
