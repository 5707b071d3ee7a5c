#pragma once

#include <array>

#include "data/actor.h"
#include "engine/physics/contact.h"

namespace vantoria {

class Flight;

// A pick-up of time attack. Only the player's plane collects it.
class TimeAttackItme : public Actor, public TriggerReceiver {
public:
    enum class ItemType { Time, Score, AddFriendly };

    ItemType itemT = ItemType::Time;
    float TargetScore = 0, TargetTime = 0, TargetHP = 0;
    std::string TargetSting;  // Follows the amount on the banner.
    Sprite ItemInfoImage;
    std::array<Ref<Object>, 3> SlamParticles;  // For score, time and hit points.

    static void Describe(Type<TimeAttackItme>& type);

    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override;
    void CheckAsset(AssetCheck& check) const;

    void GiveScore() const;
    void Heal(Flight& plane) const;
    void Celebrate(const Object& plane, float amount, const Object& effect) const;
};

}  // namespace vantoria
