#pragma once

#include "engine/scene/component.h"

namespace vantoria {

class ActiveTimer;
class Flight;
class ParticleSystem;

// Charges up, and then stops one plane of the player's side dead in the air. A roll at the right moment avoids it.
class SkillEmp : public Component {
public:
    Ref<ActiveTimer> activeTimer;
    Ref<Object> fxEmp, fxCharge, fxShock;
    float chargeTime = 0;
    float empRadius = 1000;
    float shockTime = 2;
    float coolTime = 11;
    float randomDelayTime = 0;
    bool isEmpOn = false;
    Ref<ParticleSystem> particle;
    Ref<Flight> flight;

    static void Describe(Type<SkillEmp>& type);

private:
    void OnCreate() override;
    void OnEnable() override { Run(ChargeAndFire()); }

    Routine ChargeAndFire();
    void Pulse();
    Flight* FindVictim() const;
    void Shock(Flight& victim);
    void ShowShockOn(Object& victim);
    void CheckAsset(AssetCheck& check) const;
};

}  // namespace vantoria
