// Using the player's consumables in a battle.
#include "combat/battle_link.h"
#include "combat/vehicles/vehicle.h"
#include "foundation/pool_manager.h"

namespace vantoria {
namespace {

bool IsRepairKit(std::string_view id) {
    return id == "hpA" || id == "hpB" || id == "hpC";
}

}  // namespace

void Vehicle::OnUseRewardable(std::shared_ptr<Rewardable::S> item) {
    // The routine takes the pointer by value, so the item stays alive over the frames that its
    // cooldown lasts.
    if (item && item->r() && IsAlive()) Run(UseItem(std::move(item)));
}

Routine Vehicle::UseItem(std::shared_ptr<Rewardable::S> item) {
    const std::shared_ptr<Stat::S> cooldown = item->statSd().at(Stat::Type::CoolTime);
    // With neither stock nor cooldown left, the missing stock is what the player is told.
    if (item->q <= 0 || cooldown->c > 0) {
        BattleLink::Get().Warn(item->q <= 0 ? "NotHaveItemMsg" : "CooldownMsg");
        co_return;
    }
    if (IsRepairKit(item->id)) UseRepairKit(*item, *cooldown);

    // An item whose cooldown was not started has c at 0, so it shows an empty gauge once and ends
    // in the same frame.
    while (true) {
        cooldown->c = std::max(cooldown->c - Time::deltaTime(), 0.0F);
        BattleLink::Get().ShowItemCooldown(*item, InverseLerp(0, cooldown->m, cooldown->c));
        if (cooldown->c <= 0) break;
        co_await NextFrame{};
    }
}

void Vehicle::UseRepairKit(Rewardable::S& item, Stat::S& cooldown) {
    BattleLink& battle = BattleLink::Get();
    // Returns before the quantity and the cooldown are touched, so a kit refused at full hit
    // points is not used up.
    if (hpS->c >= hpS->m) return battle.Warn("AlreadyHpMaxMsg");

    PoolManager::ins->GetObjectFromPool(item.id, object(), Vec3{}, Quat{});
    --item.q;
    cooldown.c = cooldown.i;
    battle.ShowItemCooldown(item, 1);
    battle.ShowItemQuantity(item);

    const float heal = item.statSd().at(Stat::Type::Hp)->c;
    hpS->AddC(heal);
    OnHealed(heal);
}

}  // namespace vantoria
