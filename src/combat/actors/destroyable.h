#pragma once

#include "combat/actors/damage.h"
#include "data/rewardable.h"

namespace vantoria {

class Collider;
class HitEffect;

// For a component that shares an actor's object and follows its fate.
class ActorWatcher {
public:
    // At the end of Destroyable's own start-up.
    virtual void OnActorStarted() {}
    virtual void OnActorKilled(const DmgInfo& /*lastHit*/) {}

protected:
    ~ActorWatcher() = default;
};

// An actor with hit points. As it stands it is a fixed target: a building, a bunker or a radar.
class Destroyable : public Rewardable, public HitReceiver {
public:
    bool showMark = true;
    Ref<HitEffect> hitEffect;
    Ref<Collider> mainCol;
    Ref<Object> remain;         // The wreck,
    Ref<Object> hideOnDestroy;  // and the intact look that it replaces.
    bool useFallDestroy = false;

    static void Describe(Type<Destroyable>& type);

    // Reads side and level from the object's name, builds the stats and registers the mark. It runs when the actor
    // first starts, and a stage may run it sooner. An actor whose name breaks the rule is removed.
    virtual void Start();
    void OnHit(const DmgInfo& d) override;

    bool IsAlive() const { return hpS && hpS->c > 0; }

protected:
    // Also finds `rg` and `hitEffect`.
    void OnCreate() override;
    void OnStart() override { Start(); }

    // Scales the stats that grow with the stage.
    virtual float StatMultiple(bool /*hasBossMark*/) const { return 1; }
    virtual Routine IEnum_onDestroy();
    // Takes away the drag and sends the body spinning about its nose.
    void Tumble();
    void RefuseName();

private:
    void Perish(const DmgInfo& d);
    void CheckAsset(AssetCheck& check) const;
};

}  // namespace vantoria
