#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vantoria {

class ActiveTimer;
class Destroyable;

// Pods that mend their plane, and slow it, until they are shot down. It has to be on when the plane appears: it takes
// note of the plane, leaves it so as not to roll with it, and switches itself off until it is called for.
class SkillHeal : public Component {
public:
    Ref<Object> myPlane, healFX;
    int skillCnt = 0;      // The group that is next.
    float healDamage = 0;  // For each pod, each tick.
    float healTime = 1;
    float slowRatio = 1;
    std::vector<Ref<Object>> objs;  // A group of pods for each use.
    Ref<Destroyable> destroyable;
    Ref<ActiveTimer> activeTimer;
    bool isActive = false;
    float maxHp = 0;
    bool initData = false;
    float originSpeed = 0;

    static void Describe(Type<SkillHeal>& type);

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    Routine Prepare();
    Routine Heal();
    void EndHeal();
    int livePodCount() const;
    void CheckAsset(AssetCheck& check) const;
};

}  // namespace vantoria
