/*
 * Declares the battle's side of the BattleLink interface, through which combat reaches the battle
 * without including its director, roster or display. The class holds no state of its own; its
 * answers are looked up at the moment of the call.
 */
#pragma once

#include "combat/battle_link.h"
#include "engine/scene/component.h"

namespace vantoria {

// Answers what combat asks of the battle: from the director, from the roster, and from the display while there is one.
class CombatLink final : public Component, public BattleLink {
public:
    int MakeViewId() override;
    bool isOver() const override;
    float playTime() const override;
    Object* camera() const override;
    bool AllowsHitShake() const override;
    const Object* BlastTemplate(DeathBlast blast) const override;

    void AddMark(const MarkRequest& request) override;
    void RemoveMark(Actor& actor) override;
    // Takes the vehicle out of the roster's list of vehicles, but leaves its mark alone.
    void ForgetVehicle(Vehicle& vehicle) override;
    // Null when no marked actor has this id.
    Actor* FindMarkedActor(int viewId) const override;
    Actor* GetClosetEnemy(const Object& searcher, float range, MarkType type) const override;
    void OnEnemyHit(Actor& actor, const DmgInfo& d) override;
    void OnActorDestoyed(Actor& actor, const DmgInfo* d) override;

    void OnCreateLocalFlight(Flight& flight) override;
    void AddPlayerWeapon(VehiclePartWeapon& weapon) override;
    void SetLockOnType(LockOnType type) override;
    // Zero without a display, as is accuracyFactor.
    float lockOnRatio() const override;
    float accuracyFactor() const override;
    void SetAttackedActor(Actor* actor) override;
    void ShowItemCooldown(Rewardable::S& item, float fill) override;
    void ShowItemQuantity(Rewardable::S& item) override;
    void Warn(std::string_view term) override;

private:
    // Connects this object as the link, so it must run before combat uses it.
    void OnCreate() override;
};

}  // namespace vantoria
