#pragma once

#include "combat/actors/damage.h"
#include "engine/scene/component.h"

namespace vantoria {

// A blast that hurts every other side within its radius, less with distance. It goes back to the pool by itself.
class Explosion : public Component, public ImpactReceiver {
public:
    std::optional<BuffRecord> buffS;
    float radius = 100;
    bool isInited = false;

    static void Describe(Type<Explosion>& type);
    void Init(const DmgInfo& d) override;

private:
    void OnEnable() override;
    Routine ReturnLater();
    void CheckAsset(AssetCheck& check) const;

    std::vector<Collider*> caught;
    RoutineHandle returning;
};

}  // namespace vantoria
