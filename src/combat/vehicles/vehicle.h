#pragma once

#include <map>

#include "combat/actors/controllable.h"
#include "combat/vehicles/slot.h"
#include "data/vehicle_record.h"
#include "engine/audio/audio_clip.h"

namespace vantoria {

class AudioSource;
class CamEffect;

// What a consumable can be used on.
class Irewardable {
public:
    virtual void OnUseRewardable(std::shared_ptr<Rewardable::S> item) = 0;

protected:
    ~Irewardable() = default;
};

// An actor that carries parts in slots and works them by buttons.
class Vehicle : public Controllable, public Irewardable {
public:
    using S = VehicleRecord;
    using Slot = VehicleSlot;
    using MovablePart = vantoria::MovablePart;
    using Parts = std::vector<Ref<VehiclePart>>;

    Ref<Object> meshRoot;
    Ref<Collider> col;
    Ref<AudioSource> aSource_engine;
    AudioClip ac_boost;
    std::vector<Slot> slots;
    std::vector<MovablePart> mParts;
    std::map<HudButton, Parts> btns;  // Data says which buttons there are; equipping fills them.
    std::shared_ptr<S> s = std::make_shared<S>();
    Vec3 relVel;  // In its own axes.
    float shakeAddByFire = 0;
    float fovAddByFire = 0;
    int lv = 1;
    std::vector<Ref<ShotMissile>> followingMissiles;
    Ref<Actor> priorTarget;   // What its pilot attacks when it finds nothing else,
    Ref<Actor> priorProtect;  // and what it stays near.
    Ref<Object> camTr;
    Ref<Object> poolTr;
    Ref<CamEffect> camEffect;
    bool isBoostOn = false;
    bool isBreakOn = false;

    static void Describe(Type<Vehicle>& type);
    const Stat::List& recordStats() const override;

    void OnUseRewardable(std::shared_ptr<Rewardable::S> item) override;
    virtual void Init(std::shared_ptr<S> record, const UserData& pilot, Mode startMode);
    virtual void ClearPart();
    // A record whose part or slot this vehicle does not know is passed over.
    virtual void EquipPart(const std::shared_ptr<PartRecord>& newS);
    // Puts an equipped weapon on its button.
    virtual void SelectPart(const std::shared_ptr<PartRecord>& newS);
    virtual void Boost(bool isOn);
    virtual void Break(bool isOn) { isBreakOn = isOn; }
    virtual void Evade() {}
    virtual void UseWeapon0(bool isOn) { UseParts(HudButton::Weapon0, isOn); }
    virtual void UseWeapon1(bool isOn) { UseParts(HudButton::Weapon1, isOn); }

    // Button 0 is the primary weapon and any other the secondary, whose press aims at the actor with view id toPid.
    void Rpc_useWeapon(int btnIdx, bool isOn, int toPid);
    void Rpc_toggleWeapon(int btnIdx, int i, bool isOn);
    // Smoke from half of the hit points down.
    void UpdateHitTrail();
    // Replaces the record's parts by a random built-in weapon for each slot that takes one.
    void SetRandomWeapons();
    Routine IEnum_lookVelDir();

    // Empty for a button that it does not have.
    std::span<const Ref<VehiclePart>> PartsOn(HudButton button) const;
    // The record's instance, unless that has since gone back to the pool.
    VehiclePart* EquippedPartOf(const PartRecord& record) const;

protected:
    virtual void OnHealed(float /*amount*/) {}

    void UseParts(HudButton button, bool isOn);
    // A vehicle on show neither acts nor moves.
    void ApplyMode();
    // Its own, when the record names no template.
    const Stat::List& TemplateStats() const;
    void ClearButtons();
    void EquipRecordedParts();
    void TurnBoostOn();
    bool HasBoostLeft() const;

private:
    void Unequip(Slot& slot);
    void PutOnButton(VehiclePart& part);
    Routine UseItem(std::shared_ptr<Rewardable::S> item);
    void UseRepairKit(Rewardable::S& item, Stat::S& cooldown);
};

}  // namespace vantoria
