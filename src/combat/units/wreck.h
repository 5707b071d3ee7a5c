#pragma once

#include "combat/actors/destroyable.h"

namespace vantoria {

// For a unit that is switched off when it dies: its wreck, when it has one, stays behind in its place.
void LeaveWreck(const Destroyable& unit);
// For one that is still there afterwards: the wreck replaces its intact look.
void ShowWreck(const Destroyable& unit);

// Marks its actor's death with an effect from the pool, and shows the wreck in the same moment. Something small needs
// no HitEffect beside it, and is then gone at once.
class DeathBurst : public Component, public ActorWatcher {
public:
    Ref<Object> effectP;

    static void Describe(Type<DeathBurst>& type);
    void OnActorKilled(const DmgInfo& lastHit) override;
};

}  // namespace vantoria
