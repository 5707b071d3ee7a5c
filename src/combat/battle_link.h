#pragma once

#include <string_view>

#include "data/rewardable.h"

namespace vantoria {

class Flight;
class Vehicle;
class VehiclePartWeapon;
struct DmgInfo;

// The kind of target that the display locks on to for a weapon.
enum class LockOnType { None, Land, Air, LandAndAir };

// A plane blows up twice: when it is hit for the last time, and as a wreck a second later.
enum class DeathBlast { Plane, Wreck };

struct MarkRequest {
    MarkType type = MarkType::None;
    Object* tr = nullptr;  // What the mark follows.
    Actor* actor = nullptr;
    bool isEnemy = false;
    bool isBoss = false;
    bool showMark = true;
    std::string_view name;
};

// All that combat asks of the battle around it. As it stands here it is the answer where there is no battle, as in the
// lobby, so nobody needs to test for one.
class BattleLink {
public:
    virtual ~BattleLink() = default;

    static BattleLink& Get();
    // Makes this the link for as long as the owner lives.
    void Connect(const Tracked& owner);

    // The director.
    virtual int MakeViewId() { return 0; }
    virtual bool isOver() const { return false; }
    virtual float playTime() const { return 0; }
    // The rig that the player's plane moves. CamEffect::ins shakes the camera below it.
    virtual Object* camera() const { return nullptr; }
    virtual bool AllowsHitShake() const { return true; }
    virtual const Object* BlastTemplate(DeathBlast) const { return nullptr; }

    // The register of who is in the battle.
    virtual void AddMark(const MarkRequest&) {}
    virtual void RemoveMark(Actor&) {}
    virtual void ForgetVehicle(Vehicle&) {}
    virtual Actor* FindMarkedActor(int /*viewId*/) const { return nullptr; }
    // The nearest enemy of the searcher's side. MarkType::None stands for any kind.
    virtual Actor* GetClosetEnemy(const Object& /*searcher*/, float /*range*/, MarkType) const { return nullptr; }
    // The player has hit the actor.
    virtual void OnEnemyHit(Actor&, const DmgInfo&) {}
    // The stage takes no notice of a death without a packet.
    virtual void OnActorDestoyed(Actor&, const DmgInfo*) {}

    // The player's controls and sights.
    virtual void OnCreateLocalFlight(Flight&) {}
    // Told each time that a weapon is equipped or selected.
    virtual void AddPlayerWeapon(VehiclePartWeapon&) {}
    virtual void SetLockOnType(LockOnType) {}
    virtual float lockOnRatio() const { return 0; }
    virtual float accuracyFactor() const { return 0; }
    virtual void SetAttackedActor(Actor*) {}
    // On the item's button, when it has one.
    virtual void ShowItemCooldown(Rewardable::S& /*item*/, float /*fill*/) {}
    virtual void ShowItemQuantity(Rewardable::S& /*item*/) {}
    virtual void Warn(std::string_view /*term*/) {}
};

}  // namespace vantoria
