/*
 * Both ways of showing a wreck switch on the unit's remain, and without one they change nothing,
 * so hideOnDestroy then stays visible.
 */
#include "combat/units/wreck.h"

#include "engine/scene/type.h"
#include "foundation/pool_manager.h"

namespace vantoria {

void LeaveWreck(const Destroyable& unit) {
    if (!unit.remain) return;
    // Moved out beside the unit first, as a child would disappear when the unit is switched off.
    unit.remain->SetParent(unit.object().parent());
    unit.remain->SetActive(true);
}

void ShowWreck(const Destroyable& unit) {
    if (!unit.remain) return;
    unit.remain->SetActive(true);
    if (unit.hideOnDestroy) unit.hideOnDestroy->SetActive(false);
}

void DeathBurst::Describe(Type<DeathBurst>& type) {
    type.Field("effectP", &DeathBurst::effectP);
}

void DeathBurst::OnActorKilled(const DmgInfo&) {
    if (effectP) PoolManager::ins->GetObjectFromPool(*effectP, object().position(), Quat{});
    if (const auto* unit = object().Get<Destroyable>()) ShowWreck(*unit);
}

}  // namespace vantoria
