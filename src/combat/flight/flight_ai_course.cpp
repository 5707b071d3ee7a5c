// Where the pilot is heading.
#include "combat/actors/area.h"
#include "combat/flight/flight.h"
#include "combat/flight/flight_ai.h"
#include "engine/core/random.h"
#include "engine/nav/nav_graph.h"
#include "engine/physics/rigidbody.h"
#include "foundation/layer.h"

namespace vantoria {
namespace {

constexpr float kGuardOrbit = 300;
constexpr Vec3 kReachWithoutZone{500, 50, 500};
constexpr float kArrivalRange = 30;
constexpr float kSecondsTailedBeforeSpiral = 10;

constexpr int kGraphSteps = 3;
constexpr int kGraphCandidates = 3;
constexpr float kWaypointRange = 7;
constexpr float kSecondsPerWaypointCheck = 0.3F;
constexpr int kChecksPerWaypoint = 30;

constexpr float kLookAhead = 100;
constexpr float kClearance = 50;
constexpr float kSecondsOutOfFormation = 5;
constexpr float kLevellingPerTick = 0.3F;

}  // namespace

// Decides targetPos afresh on each pass, by state, until the plane is gone. Engage, Escape and the
// graph route run inside this loop, so a new state is acted on here only once the step under way
// has returned.
Routine FlightAI::UpdateTargetPos() {
    while (f) {
        // targetPos is left alone here, so the point CheckObstacle has set clear of the scenery
        // isn't overwritten while the way is blocked.
        if (isObstacleAhead || state == State::Runaway) {
            co_await Seconds{kTick};
        } else if (state == State::Idle) {
            co_await Roam();
        } else if (state == State::Engage) {
            co_await Engage();
        } else if (state == State::FollowLeader) {
            TakePlaceInFormation();
            co_await NextFrame{};
        } else if (state == State::ForceMoveTo) {
            CheckArrival();
        }
        // ForceMoveTo and FollowSpline wait nowhere else in this loop. Without this line it would
        // spin within one frame and never hand control back.
        co_await NextFrame{};
    }
}

Routine FlightAI::Roam() {
    // A ward comes before the graph: a guard circles what it protects even where it could follow a
    // route.
    if (f->priorProtect) {
        Wander();
    } else if (astar) {
        co_await WanderOverGraph();
    } else {
        Wander();
        co_await Seconds{kTick};
    }
}

void FlightAI::Wander() {
    // Counts calls rather than clock time: each takes off 0.1, so a draw of 5 lasts some 50 calls.
    t_wander -= kTick;
    if (t_wander >= 0) return;
    Random& random = Random::game();
    const Actor* ward = f->priorProtect.get();
    targetPos = ward ? ward->object().position() + random.InsideUnitSphere() * kGuardOrbit : RandomPlace();
    t_wander = random.Range(5.0F, 10.0F);
}

Vec3 FlightAI::RandomPlace() const {
    // The unit sphere is flattened by the reach: a draw of (0.5, -0.4, 0.2) lands 250, -20 and 100
    // away from home.
    return baseArea ? baseArea->GetRandomPos() : home + Random::game().InsideUnitSphere() * kReachWithoutZone;
}

bool FlightAI::RequestPath() {
    // Cleared before asking, because WanderOverGraph takes a filled path as the answer to this
    // request. An answer without points fills it too, and so ends the wait.
    path.reset();
    const std::optional<NavGraph::Node> nearest = astar->Nearest(object().position());
    if (!nearest) return false;
    const std::vector<Vec3> goals = astar->RandomPoints(astar->Reachable(*nearest, kGraphSteps), kGraphCandidates);
    if (goals.empty()) return false;
    const auto keep = [this](const std::vector<Vec3>& found) { path = found; };
    astar->RequestPath(*this, object().position(), Random::game().Pick(goals), keep);
    return true;
}

Routine FlightAI::WanderOverGraph() {
    const bool isAsked = RequestPath();
    while (isAsked && astar && !path) co_await NextFrame{};

    // A copy, so the route being flown stays whole if path is reset meanwhile. When nothing was
    // asked it is empty, and only the closing tick passes.
    const std::vector<Vec3> waypoints = path.value_or(std::vector<Vec3>());
    for (const Vec3& waypoint : waypoints) {
        targetPos = waypoint;
        // Gives up on a waypoint it can't get within 7 of: 31 checks, 0.3 seconds apart, make
        // about 9.3 seconds.
        for (int check = 0; check <= kChecksPerWaypoint; ++check) {
            if (distance(object().position(), waypoint) < kWaypointRange) break;
            co_await Seconds{kSecondsPerWaypointCheck};
        }
    }
    co_await Seconds{kTick};
}

Routine FlightAI::Engage() {
    t_weapon0 -= kTick;
    if (!f->enemy) {
        state = State::Idle;
    } else if (f->isOnSkill) {
        // Both timers are cleared while the manoeuvre lasts, not when Skill is called. Otherwise
        // the spiral would be due again as soon as it ended.
        t_followed = t_following = 0;
    } else if (const Bearing bearing = BearingOfEnemy(); bearing.dist > boostDist) {
        f->Boost(true);
        targetPos = f->enemy->object().position();
    } else if (std::max(t_following, t_followed) > kSecondsTailedBeforeSpiral) {
        f->Skill();
    } else if (t_followed > 0) {
        co_await Escape();
    } else {
        NoteWhoIsTailing(bearing);
        targetPos = f->enemy->object().position();
    }
    co_await Seconds{kTick};
}

Routine FlightAI::Escape() {
    // The last hold may overrun. With 6 seconds to go, holds of 4 and 3 end the escape after 7,
    // and t_followed grows by 7, which brings the spiral in Engage nearer.
    for (float left = Random::game().Range(5.0F, 10.0F); left > 0;) {
        targetPos = RandomPlace();
        f->Boost(true);
        const float hold = Random::game().Range(0.5F, 8.0F);
        co_await Seconds{hold};
        left -= hold;
        t_followed += hold;
    }
}

void FlightAI::NoteWhoIsTailing(Bearing bearing) {
    // Planes that meet head-on tail nobody. Only on a shared heading does an enemy ahead count as
    // followed, and one behind as following. Needs an enemy.
    const bool isSameHeading = dot(object().forward(), f->enemy->object().forward()) > 0;
    if (isSameHeading) (bearing.dot > 0 ? t_following : t_followed) += kTick;
}

void FlightAI::TakePlaceInFormation() {
    if (!f->leader) {
        state = State::Idle;
        return;
    }
    const Pose& lead = f->leader->object().pose();
    // The offset is in the leader's own axes, so the place swings round with the leader as it
    // turns.
    targetPos = lead.position + lead.rotation * f->offsetFromLeader;
}

void FlightAI::CheckArrival() {
    if (distance(object().position(), targetPos) >= kArrivalRange) return;
    state = State::Idle;
    // Emptied before the call, and after the state is set, so that a callback which orders the
    // next move has neither its state nor its own callback wiped.
    if (const auto onReached = std::exchange(actOnReached, {})) onReached();
}

Routine FlightAI::CheckObstacle() {
    while (f) {
        const std::optional<RayHit> hit =
            Physics::Get().Raycast(object().position(), object().forward(), kLookAhead, 1 << Layer::kScenery);
        isObstacleAhead = hit.has_value();
        if (hit && !astar) {
            targetPos = hit->point + hit->normal * kClearance;
            // The flag stays set during this wait, which keeps UpdateTargetPos from pulling the
            // plane back into formation at once.
            if (state == State::FollowLeader) co_await Seconds{kSecondsOutOfFormation};
        }
        // The cross product is the axis that turns the plane upright, as long as the sine of the
        // tilt: 0.15 at 30 degrees, 0.3 at 90, nothing when level.
        f->rg->AddAngularVelocityChange(cross(object().up(), kUp) * kLevellingPerTick);
        co_await Seconds{kTick};
    }
}

}  // namespace vantoria
