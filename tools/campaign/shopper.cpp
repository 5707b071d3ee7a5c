/*
 * Works out from the save and the price tables what to buy, and carries it out as taps. A hangar
 * visit goes in order of importance: a better plane, repair kits, parts for empty slots, then
 * upgrades with the gold that is left. Each step reads the save again, so it sees what the one
 * before it spent. Kits, parts and upgrades go by the plane on show, so a new plane has to be
 * equipped before them.
 */
#include "campaign/shopper.h"

#include "campaign/lobby_hand.h"
#include "combat/flight/flight.h"
#include "combat/vehicles/vehicle_part.h"
#include "data/balance.h"
#include "data/user.h"
#include "engine/assets/localization.h"
#include "lobby/hub/lobby_manager.h"
#include "lobby/hub/plane_standing.h"

namespace vantoria::campaign {
namespace {

constexpr int kFewestKits = 3;
constexpr float kHitPointsForLargerKits = 700;
constexpr int kFirstUtilitySlot = 5;
constexpr const char* kUtilities[] = {"armour", "rounds", "wing"};
// The share of its gold that a saving player still spends on upgrades.
constexpr float kPocketMoney = 0.15F;

int Owned(std::string_view id) {
    return User::ins->GetRewardableSq(id);
}

bool CanAfford(const Rewardable::Q& price, int goldToKeep = 0) {
    // With 1000 gold and 850 to keep, a price of 150 passes and 151 does not. Prices in anything
    // but gold ignore the reserve.
    return Owned(price.id) - (price.id == Balance::ID_GOLD ? goldToKeep : 0) >= price.q();
}

Flight& PlaneOnShow() {
    return *LobbyManager::ins->v;
}

// Open planes that are better than any owned, best first.
std::vector<const Flight*> BetterPlanes() {
    std::vector<const Flight*> better;
    for (const Flight* plane : Balance::ins->playerFlights()) {
        const PlaneStanding standing(plane->object().name);
        // An owned plane discards all those listed before it. If A and C are owned and B, D and E
        // are open, in that order, the result is E, D.
        if (standing.isOwned) better.clear();
        if (!standing.isOwned && standing.isUnlocked) better.insert(better.begin(), plane);
    }
    return better;
}

Rewardable::Q PriceOf(const Flight& plane) {
    return Balance::BuyRq(plane.object().name);
}

Rewardable::Q UpgradePrice(const VehicleSlot& slot) {
    return Balance::UpgradeRq(slot.part->s->id.content(), slot.part->s->l);
}

// The test pilot fires only the secondary weapon that is selected at take-off.
bool IsWorthUpgrading(const VehicleSlot& slot) {
    // This test must precede any call of UpgradePrice, which reads the slot's part without
    // checking it.
    if (!slot.part) return false;
    return slot.btn != HudButton::Weapon1 || slot.part->tag0 == VehiclePart::Tag::GuideMissile;
}

}  // namespace

int RepairKitsLeft() {
    for (const auto& record : User::ins->s.rewardableSs) {
        if (record->si != Rewardable::S::kNoSlot) return record->q;
    }
    return 0;
}

void Shopper::ClaimRewards() {
    // Several rewards may be due, so the save is asked again after each claim. ClaimOne ends on
    // the first screen, where the next round's taps begin.
    while (User::ins->IsNewStarReward()) {
        hand.Tap("LobbyManager.OnClick_scenario");
        hand.Do("wait 1");
        hand.Tap("UIStarRewards.Show");
        ClaimOne();
    }
    while (User::ins->IsNewRankReward()) {
        hand.Tap("LobbyManager.OnClick_proFile");
        ClaimOne();
    }
}

// A list of milestones opens at the first that can be claimed.
void Shopper::ClaimOne() {
    hand.Do("wait 1");
    if (!hand.TapAny("btn_claim")) throw Error("a reward is due, and no button claims it");
    hand.GoToFirstScreen();
}

void Shopper::VisitHangar(Mood mood) {
    hand.Tap("btn_hangar");
    const std::vector<const Flight*> better = BetterPlanes();
    // The list runs from the best down, so the first plane that can be paid for is the best one
    // within reach. The mood plays no part in this.
    const auto affordable =
        std::ranges::find_if(better, [](const Flight* plane) { return CanAfford(PriceOf(*plane)); });
    if (affordable != better.end()) BuyPlane(**affordable);
    StockRepairKits();
    FitParts();

    const auto costsGold = [](const Flight* plane) { return PriceOf(*plane).id == Balance::ID_GOLD; };
    // The planes are listed again because one may just have been bought. If a better one still
    // costs gold, a saving player with 1000 gold keeps 850 and upgrades with 150.
    const bool isSaving = mood == Mood::Saving && std::ranges::any_of(BetterPlanes(), costsGold);
    UpgradeParts(isSaving ? RoundToInt(static_cast<float>(Owned(Balance::ID_GOLD)) * (1 - kPocketMoney)) : 0);
    hand.GoToFirstScreen();
}

void Shopper::BuyPlane(const Flight& plane) {
    const auto planes = Balance::ins->playerFlights();
    // Rows are labelled by their place in the list, counted from 1. The search compares addresses,
    // so the plane must be the very object that the list points to.
    hand.TapRow("li_plane", std::to_string(std::ranges::find(planes, &plane) - planes.begin() + 1));
    for (const char* button : {"btn_buyFlight", "btn_yes", "btn_equipFlight"}) hand.Tap(button);
}

void Shopper::StockRepairKits() {
    // A plane with exactly 700 hit points already takes hpB.
    const std::string kit = PlaneOnShow().hpS->m < kHitPointsForLargerKits ? "hpA" : "hpB";
    const bool buys = Owned(kit) < kFewestKits && CanAfford(Balance::BuyRq(kit));
    // Five kits that sit in no slot are equipped without buying; two in a slot lead to a purchase
    // if the price can be met.
    const bool equips = (buys || Owned(kit) > 0) && User::ins->GetRewardableS(kit)->si == Rewardable::S::kNoSlot;
    if (!buys && !equips) return;
    hand.Tap("btn_" + kit);
    if (buys) hand.Tap("btn_buyPack");
    hand.Tap("btn_equipItem");
}

void Shopper::FitParts() {
    for (const VehicleSlot& slot : PlaneOnShow().slots) {
        if (slot.part || slot.type != PartType::Util) continue;
        // Slot 6 with a size value of 1 gives "rounds_2". Utility slots must be numbered 5 to 7 to
        // stay within the table.
        const std::string id =
            fmt::format("{}_{}", kUtilities[slot.idx - kFirstUtilitySlot], static_cast<int>(slot.size) + 1);
        // Ends the whole round, so the slots after this one also wait for a later visit.
        if (!CanAfford(Balance::BuyRq(id))) return;
        OpenSlot(slot.idx);
        // The rows show translated names, so the label has to be translated too.
        hand.TapRow("li_part", Translate(FindPartTemplate(id)->Get<VehiclePart>()->localizeName));
        hand.Tap("btn_buy");
        hand.Tap("btn_select");
    }
}

void Shopper::UpgradeParts(int goldToKeep) {
    for (const VehicleSlot* open = nullptr;;) {
        const VehicleSlot* cheapest = nullptr;
        for (const VehicleSlot& slot : PlaneOnShow().slots) {
            if (!IsWorthUpgrading(slot)) continue;
            // Buying the cheapest upgrade each time keeps the parts level with one another. On a
            // tie the earlier slot wins.
            if (!cheapest || UpgradePrice(slot).q() < UpgradePrice(*cheapest).q()) cheapest = &slot;
        }
        if (!cheapest || !CanAfford(UpgradePrice(*cheapest), goldToKeep)) return;
        // Remembers the new choice and compares it with the last, so a slot is opened only when
        // the choice moves to another. The first pass compares with null and always opens one.
        if (std::exchange(open, cheapest) != cheapest) OpenSlot(cheapest->idx);
        hand.Tap("btn_upgrade");
    }
}

void Shopper::OpenSlot(int slotIdx) {
    hand.Tap(fmt::format("btn_slot{}", slotIdx));
}

}  // namespace vantoria::campaign
