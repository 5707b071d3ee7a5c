#pragma once

#include "engine/scene/component.h"

namespace vantoria {

// Hands its object back to the scene's pool a while after it appears. One that has a collider stays a second longer,
// with the collider off, so that debris sinks out of sight instead of vanishing.
class PoolObject : public Component {
public:
    float delayToPool = 0;

    static void Describe(Type<PoolObject>& type);

private:
    void OnEnable() override;
    Routine ReturnLater();

    RoutineHandle returning;
};

// Switches its object off a while after it appears.
class LifeTimer : public Component {
public:
    float lifeTime = 0;

    static void Describe(Type<LifeTimer>& type);
    void ActiveOff() { object().SetActive(false); }

private:
    void OnEnable() override;
    Routine Expire();
};

}  // namespace vantoria
