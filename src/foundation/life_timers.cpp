/*
 * Runs two countdowns that begin when their object is enabled. PoolObject ends by returning the
 * object to the pool, or by destroying it where no pool exists; LifeTimer just switches it off.
 */
#include "foundation/life_timers.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "foundation/pool_manager.h"

namespace vantoria {

void PoolObject::Describe(Type<PoolObject>& type) {
    type.Field("delayToPool", &PoolObject::delayToPool);
}

void PoolObject::OnEnable() {
    Restart(returning, ReturnLater());
}

Routine PoolObject::ReturnLater() {
    constexpr float kSinkSeconds = 1;
    const Ref<Collider> collider = object().Get<Collider>();
    // An earlier round through the pool left the collider off, so a reused object needs it
    // switched on again.
    if (collider) collider->SetEnabled(true);
    co_await Seconds{delayToPool};
    if (collider) {
        collider->SetEnabled(false);
        co_await Seconds{kSinkSeconds};
    }
    if (PoolManager::ins) {
        PoolManager::ins->ReturnObjToPoolAndSetParentToPoolRoot(object());
    } else {
        object().Destroy();
    }
}

void LifeTimer::Describe(Type<LifeTimer>& type) {
    type.Field("lifeTime", &LifeTimer::lifeTime);
    type.Action("ActiveOff", &LifeTimer::ActiveOff);
}

void LifeTimer::OnEnable() {
    // A lifeTime of zero or less starts no countdown, and the object stays on.
    if (lifeTime > 0) Run(Expire());
}

Routine LifeTimer::Expire() {
    co_await Seconds{lifeTime};
    ActiveOff();
}

}  // namespace vantoria
