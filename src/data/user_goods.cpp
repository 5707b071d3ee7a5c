// User: currencies, consumables, planes, the store and the timed gifts.
#include "data/balance.h"
#include "data/data_hooks.h"
#include "data/user.h"
#include "engine/assets/localization.h"
#include "foundation/widgets/ui_popup.h"

namespace vantoria {
namespace {

void OfferStore(const Rewardable::Q& price) {
    // Without a popup manager the offer is dropped, and UseMoney still reports the failed payment.
    if (!UiPopupManager::ins) return;
    const Rewardable* currency = price.r();
    UiPopup::Data offer;
    offer.desc = Translate("F1_BuyMsg", currency ? Translate(currency->localizeName) : price.id);
    // The tab is worked out now and held by value, as price may be gone by the time the player
    // accepts.
    offer.actOnOk = [tab = TabThatSells(price.id)] { DataHooks::openStore.Raise(tab); };
    UiPopupManager::ins->ShowPopup(UiPopupManager::Type::Alert, std::move(offer));
}

}  // namespace

void User::UseMoney(const Rewardable::Q& price, const std::function<void(bool)>& callback) {
    // An exact amount is enough: 100 for a price of 100 leaves 0.
    const bool canPay = GetRewardableSq(price.id) >= price.q();
    if (canPay) {
        ChangeRewardable(price, true);
    } else {
        OfferStore(price);
    }
    // Comes last, so that on success the callback already sees the reduced amount.
    if (callback) callback(canPay);
}

Rewardable::S& User::EntryOf(std::string_view id) {
    if (const auto entry = GetRewardableS(id)) return *entry;
    // The reference stays good when the list grows, because the list holds pointers, but it must
    // not be kept across a load.
    return *s.rewardableSs.emplace_back(std::make_shared<Rewardable::S>(std::string(id), 0, Rewardable::S::kNoSlot));
}

// Neither saves nor raises MoneyChanged, so that a whole list of quantities needs only one of
// each.
void User::Apply(const Rewardable::Q& quantity, bool isSubstract) {
    Rewardable::S& entry = EntryOf(quantity.id);
    entry.q = Calculate(entry.q, isSubstract ? GameCaculate::Subtract : GameCaculate::Add, quantity.q());
}

void User::ChangeRewardable(const Rewardable::Q& quantity, bool isSubstract) {
    Apply(quantity, isSubstract);
    SaveLocal();
    VantoriaEvent::MoneyChanged();
}

void User::ChangeRewardable(const std::vector<Rewardable::Q>& quantities, bool isSubstract) {
    for (const Rewardable::Q& quantity : quantities) Apply(quantity, isSubstract);
    SaveLocal();
    VantoriaEvent::MoneyChanged();
}

void User::ChangeRewardables(const std::vector<Rewardable::Q>& quantities) {
    // Three quantities mean three saves and three events, unlike the list overload above.
    for (const Rewardable::Q& quantity : quantities) ChangeRewardable(quantity);
}

std::shared_ptr<Rewardable::S> User::GetRewardableS(std::string_view id) const {
    const auto found = std::ranges::find(s.rewardableSs, id, &Rewardable::S::id);
    return found == s.rewardableSs.end() ? nullptr : *found;
}

int User::GetRewardableSq(std::string_view id) const {
    const auto entry = GetRewardableS(id);
    return entry ? entry->q : 0;
}

// Sets si along with the amount, and raises no MoneyChanged itself.
void User::UpdateRewardableSq(std::string_view id, int q, GameCaculate gc, int si) {
    Rewardable::S& entry = EntryOf(id);
    entry.si = si;
    entry.q = Calculate(entry.q, gc, q);
    SaveLocal();
}

std::shared_ptr<VehicleRecord> User::GetVehicleS(std::string_view id) const {
    for (const auto* planes : {&s.vehicleSs, &sl.vehicleSs}) {
        const auto found = std::ranges::find(*planes, id, &VehicleRecord::id);
        if (found != planes->end()) return *found;
    }
    return nullptr;
}

void User::ChangeVehicle(const VehicleRecord& record) {
    if (GetVehicleS(record.id)) {
        LogInfo("이미 보유한 기체 입니다. {}", record.id);
    } else {
        // Goes to the progress record, as the profile must hold just the one selected plane.
        sl.vehicleSs.emplace_back(record.Duplicate())->userType = UserData::Type::Disabled;
    }
    SaveLocal();
}

void User::SetFlightSsStats() {
    for (const auto& plane : s.vehicleSs) {
        if (const auto* original = plane->p<Rewardable>()) {
            // The fresh copies replace the saved levels and current values, and have a maximum of
            // 0 until ToDicAndApplyLv runs.
            plane->statSs = StatStatic::Duplicate(original->recordStats());
        }
    }
}

ShopRecord User::GetShopS(const ShopRow& row) const {
    const auto found = std::ranges::find(sl.shopSs, row.id, &ShopRecord::id);
    // A row without purchases gives a new record with a count of 0, which is not added to the
    // list. The result is a copy either way.
    return found == sl.shopSs.end() ? ShopRecord{.id = row.id} : *found;
}

void User::PurchaseShopS(const ShopRow& row) {
    const auto found = std::ranges::find(sl.shopSs, row.id, &ShopRecord::id);
    // Purchase gets the stored entry itself, added first if needed, so that SaveLocal writes what
    // it changes there.
    row.Purchase(found == sl.shopSs.end() ? sl.shopSs.emplace_back(GetShopS(row)) : *found);
    SaveLocal();
}

void User::DeleteShopS(const ShopRow& row) {
    // Saves only if an entry was removed.
    if (std::erase_if(sl.shopSs, [&](const ShopRecord& record) { return record.id == row.id; }) > 0) SaveLocal();
}

const GiftRecord& User::GetDailyRewardS() {
    GiftRecord& gift = *sl.dailyRewardS;
    // Only an empty date is set, so later looks do not restart the wait.
    if (gift.date.empty()) {
        gift.date = Scheduler::GetNowToString();
        SaveLocal();
    }
    return gift;
}

void User::AdvanceGift(GiftRecord& gift) {
    gift.idx = Calculate(gift.idx, GameCaculate::Add, 1);
    gift.date = Scheduler::GetNowToString();
    SaveLocal();
}

// For the daily reward, the empty date makes the next GetDailyRewardS start the wait again.
void User::ResetGift(GiftRecord& gift) {
    gift.idx = 0;
    gift.date = std::string();
    SaveLocal();
}

}  // namespace vantoria
