#pragma once

#include "combat/actors/damage.h"
#include "engine/scene/component.h"

namespace vantoria {

class Drawable;

// A projectile. It is taken with PoolManager::GetShot, started with Init, and goes back to the pool by itself.
class Shot : public Component {
public:
    float life = 3;
    float knockBack = 0;
    Ref<Object> p_hit;        // Left where it lands, and handed the packet.
    Ref<Object> p_hitGround;  // In its place on scenery,
    Ref<Object> p_hitWater;   // and on the sea.
    Vec3 hitOffset;
    bool isHitFaceNormal = false;
    Ref<Object> fireSoundP;
    Ref<Object> body;                 // What is seen of it while it flies,
    Ref<Object> enemyBody;            // and in its place when it is not from the player's side.
    std::vector<Ref<Drawable>> rens;  // All on it and below it.
    Ref<Object> targetTr;             // What it homes on.
    DmgInfo d;

    static void Describe(Type<Shot>& type);

    virtual void Init(const DmgInfo& packet);
    virtual void ApplyLv(float /*lv*/) {}
    virtual void DoHitEffect(const RayHit& hit);
    // Flies on without its target.
    virtual void LoseTarget() { targetTr = nullptr; }

protected:
    void OnCreate() override;

    // The packet's target knows of the shot between these two.
    void JoinTarget();
    void LeaveTarget();
    void ShowBody(bool isShown);
    // A ray when the radius is 0.
    static std::optional<RayHit> Cast(Vec3 origin, float radius, Vec3 direction, float reach, LayerMask layers);
    void Deliver(const RayHit& hit);
    void BreakIntoSubShots(Vec3 position);
    // Nothing shows for a while, so that its trail can fade.
    Routine LingerAndReturn(bool isScaledTime);
    void ReturnToPool();

    float t_life = 0;
    Ref<Object> lastHitEnemyGo;

private:
    const Object* EffectFor(const RayHit& hit) const;
    void CheckAsset(AssetCheck& check) const;
};

}  // namespace vantoria
