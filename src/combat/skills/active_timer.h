#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vantoria {

class Actor;

// Switches its actor's skills on: after set times, as the hit points fall, or in a loop. A skill switches itself off.
class ActiveTimer : public Component {
public:
    bool isTimer = false;  // Rules out the hit-point check.
    bool isHpChecker = false;
    bool isLoopTimer = false;
    std::vector<Ref<Object>> timeTargetObj, hpTargetObj, loopTimeTargetObj, callBackTargetObj;
    std::vector<float> targetTimers;  // Each counts from the one before.
    std::vector<float> targetHpRatios;
    float loopTime = 0;
    bool randomLoopCnt = false;
    float callBackTime = 0;
    Ref<Actor> actor;

    static void Describe(Type<ActiveTimer>& type);

    // Switches the first call-back target on again, after that delay and the call-back time.
    void CallBack(int delayTime) { Run(CallBackLater(delayTime)); }

private:
    void OnCreate() override;
    void OnEnable() override;

    Routine RunSequence();
    Routine WatchHitPoints();
    Routine Loop();
    Routine CallBackLater(int delayTime);
    // Whole until the actor has started.
    float hitPointShare() const;
    void CheckAsset(AssetCheck& check) const;
};

}  // namespace vantoria
