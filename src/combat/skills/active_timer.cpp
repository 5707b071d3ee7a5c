/*
 * Switches skill objects on to a schedule. Enabling it starts either the timed sequence or the
 * hit-point watch, and the loop can run beside either of them. The routines share the actor's hit
 * points through hitPointShare. They only ever turn objects on, so a target has to go off by
 * itself before it can be switched on afresh. CallBack runs apart from the schedule, for a skill
 * that wants another turn.
 */
#include "combat/skills/active_timer.h"

#include "data/actor.h"
#include "engine/core/random.h"
#include "engine/scene/type.h"

namespace vantoria {
namespace {

constexpr float kSecondsPerHpCheck = 0.1F;

void SwitchOn(const Ref<Object>& skill) {
    if (skill) skill->SetActive(true);
}

}  // namespace

void ActiveTimer::Describe(Type<ActiveTimer>& type) {
    type.Field("isTimer", &ActiveTimer::isTimer);
    type.Field("isHpChecker", &ActiveTimer::isHpChecker);
    type.Field("isLoopTimer", &ActiveTimer::isLoopTimer);
    type.Field("timeTargetObj", &ActiveTimer::timeTargetObj);
    type.Field("hpTargetObj", &ActiveTimer::hpTargetObj);
    type.Field("loopTimeTargetObj", &ActiveTimer::loopTimeTargetObj);
    type.Field("callBackTargetObj", &ActiveTimer::callBackTargetObj);
    type.Field("targetTimers", &ActiveTimer::targetTimers);
    type.Field("targetHpRatios", &ActiveTimer::targetHpRatios);
    type.Field("loopTime", &ActiveTimer::loopTime);
    type.Field("randomLoopCnt", &ActiveTimer::randomLoopCnt);
    type.Field("callBackTime", &ActiveTimer::callBackTime);
    type.Action("CallBack", &ActiveTimer::CallBack);
    type.Check(&ActiveTimer::CheckAsset);
}

void ActiveTimer::OnCreate() {
    actor = object().Get<Actor>();
}

void ActiveTimer::OnEnable() {
    // Stopped first, so that enabling it again does not leave two sequences working through the
    // same targets.
    StopRoutines();
    if (isTimer && !targetTimers.empty()) {
        // The hit-point watch still gets its turn when isTimer is set but there are no times.
        Run(RunSequence());
    } else if (isHpChecker && !targetHpRatios.empty()) {
        Run(WatchHitPoints());
    }
    if (isLoopTimer && loopTime > 0) Run(Loop());
}

float ActiveTimer::hitPointShare() const {
    return actor && actor->hpS ? actor->hpS->c / actor->hpS->m : 1;
}

Routine ActiveTimer::RunSequence() {
    for (size_t i = 0; i < timeTargetObj.size(); ++i) {
        // Times of 3 and 2 switch their targets on 3 and 5 seconds after the start.
        const float seconds = targetTimers.at(i);
        co_await Seconds{seconds};
        SwitchOn(timeTargetObj[i]);
    }
}

Routine ActiveTimer::WatchHitPoints() {
    for (size_t i = 0; i < targetHpRatios.size();) {
        co_await Seconds{kSecondsPerHpCheck};
        // At most one target goes on per check, and a ratio is only looked at once those before it
        // have been passed, so they should fall. With 0.7 and 0.4, a drop straight to 0.3 brings
        // the first on at one check and the second at the next.
        if (hitPointShare() < targetHpRatios[i]) SwitchOn(hpTargetObj.at(i++));
    }
}

Routine ActiveTimer::Loop() {
    co_await Seconds{loopTime};
    const int count = static_cast<int>(loopTimeTargetObj.size());
    // The count guards the remainder below against an empty list.
    for (int turn = 0; count > 0 && hitPointShare() > 0; ++turn) {
        SwitchOn(loopTimeTargetObj[randomLoopCnt ? Random::game().Range(0, count) : turn % count]);
        co_await Seconds{loopTime};
        co_await EndOfFrame{};
    }
}

Routine ActiveTimer::CallBackLater(int delayTime) {
    co_await Seconds{static_cast<float>(delayTime)};
    // The two waits add up: a delay of 2 with a call-back time of 5 takes 7 seconds.
    co_await Seconds{callBackTime};
    if (!callBackTargetObj.empty()) SwitchOn(callBackTargetObj.front());
}

void ActiveTimer::CheckAsset(AssetCheck& check) const {
    check.Require(object().Get<Actor>(), "it must be on an actor's object");
    check.Require(targetTimers.size() == timeTargetObj.size(), "each timed target needs one time");
    check.Require(targetHpRatios.size() == hpTargetObj.size(), "each hit-point target needs one ratio");
    check.Require(!isTimer || !isHpChecker, "the timed sequence would rule out the hit-point check");
}

}  // namespace vantoria
