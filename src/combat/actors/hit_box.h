#pragma once

#include "combat/actors/damage.h"
#include "engine/scene/component.h"

namespace vantoria {

class Destroyable;

// Lets a further collider of an actor take hits for it.
class HitBox : public Component, public HitReceiver {
public:
    Ref<Destroyable> destroyable;

    static void Describe(Type<HitBox>& type);
    void OnHit(const DmgInfo& d) override;

private:
    void CheckAsset(AssetCheck& check) const;
};

// Scenery that throws up debris where it is hit.
class HitableObject : public Component, public HitReceiver {
public:
    Ref<Object> debrisP;

    static void Describe(Type<HitableObject>& type);
    void OnHit(const DmgInfo& d) override;
};

}  // namespace vantoria
