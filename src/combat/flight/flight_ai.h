#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"

namespace vantoria {

class Actor;
class Area;
class Flight;
class NavGraph;

// Flies every plane but the player's. Four loops decide, each at its own pace, whom to fight, where to head, whether
// scenery is in the way and when to fire; the stick follows from that every frame.
class FlightAI : public Component {
public:
    enum class State { Idle, Engage, Runaway, FollowSpline, FollowLeader, ForceMoveTo };

    State state = State::Idle;
    Ref<Area> baseArea;   // Where it wanders,
    Ref<NavGraph> astar;  // unless it is given a graph.
    Vec3 targetPos;
    float boostDist = 500;
    float attackMinDist = 300;
    float weapon0Dist = 700;
    float weapon1Dist = 1300;

    static void Describe(Type<FlightAI>& type);

    void Init(Flight& flight);
    // Does nothing more until the next Init.
    void Stop();
    void OnAttacked(Actor* from);
    void ForceMoveTo(Vec3 point, std::function<void()> onReached);

private:
    static constexpr float kTick = 0.1F;  // Seconds between two decisions.

    // Where the enemy is.
    struct Bearing {
        float dist = 0;
        float dot = 0;  // 1 dead ahead, -1 dead astern.
    };

    void OnUpdate() override;
    void HoldFormation(float dt);

    Routine ChangeState();
    Routine ChooseTarget();
    void FindEnemy();
    void DropDeadEnemy();
    static bool IsOutOfTheFight(const Actor& actor);

    Routine UpdateTargetPos();
    Routine Roam();
    void Wander();
    bool RequestPath();
    Routine WanderOverGraph();
    Routine Engage();
    Routine Escape();
    void NoteWhoIsTailing(Bearing bearing);
    void TakePlaceInFormation();
    void CheckArrival();

    Routine CheckObstacle();
    Routine UpdateWeapon();
    void WorkTriggers();
    void PullAwayFromGroundTarget();
    void CeaseFire();

    Bearing BearingOfEnemy() const;
    Vec3 RandomPlace() const;

    Ref<Flight> f;
    Vec3 home;  // Stands in for the zone when there is none.
    std::function<void()> actOnReached;
    std::optional<std::vector<Vec3>> path;
    float t_wander = 0;
    float t_tracking = 0;   // On the current enemy.
    float t_weapon0 = 0;    // Until it may pull away from a ground target again.
    float t_followed = 0;   // With an enemy on its tail.
    float t_following = 0;  // On its enemy's tail.
    bool isObstacleAhead = false;
    bool isFiring = false;
};

}  // namespace vantoria
