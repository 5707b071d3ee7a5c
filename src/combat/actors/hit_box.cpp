/*
 * Two receivers of hits: HitBox passes each hit on unchanged to its actor, and HitableObject
 * answers with debris from the pool and keeps no damage.
 */
#include "combat/actors/hit_box.h"

#include "combat/actors/destroyable.h"
#include "engine/scene/type.h"
#include "foundation/layer.h"
#include "foundation/pool_manager.h"

namespace vantoria {

void HitBox::Describe(Type<HitBox>& type) {
    type.Field("destroyable", &HitBox::destroyable);
    type.Check(&HitBox::CheckAsset);
}

void HitBox::OnHit(const DmgInfo& d) {
    if (destroyable) destroyable->OnHit(d);
}

void HitBox::CheckAsset(AssetCheck& check) const {
    check.Require(static_cast<bool>(destroyable), "it names no actor to take its hits");
    check.Require(object().layer() == Layer::kActor, "it must be on layer {}", Layer::kActor);
}

void HitableObject::Describe(Type<HitableObject>& type) {
    type.Field("debrisP", &HitableObject::debrisP);
}

void HitableObject::OnHit(const DmgInfo& d) {
    // The debris keeps the prefab's own rotation, whatever the direction of the hit.
    if (debrisP) PoolManager::ins->GetObjectFromPool(*debrisP, d.hitPoint, debrisP->rotation());
}

}  // namespace vantoria
