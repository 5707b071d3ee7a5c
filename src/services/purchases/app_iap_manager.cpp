/*
 * Turns store purchases into goods for the player, and tells the screens through IAPEvent how
 * store operations ended. PurchaseSuccess looks for the transaction in the stored list, finds the
 * shop row, notes the id, grants the goods and saves, in that order. Its answer goes back to the
 * base class, which confirms the purchase to the store only on true.
 */
#include "services/purchases/app_iap_manager.h"

#include "data/balance.h"
#include "data/widgets/ui_show_reward.h"
#include "engine/core/strings.h"
#include "engine/device/preferences.h"
#include "foundation/utility.h"
#include "foundation/widgets/notices.h"
#include "services/purchases/shop_grant.h"
#include "services/social/cloud_save.h"

namespace vantoria {
namespace {

// The ids of the transactions that were granted, a line each. They reach the disk together with their goods, so a
// purchase that the store reports again, because the game ended before it could confirm it, is not granted twice.
constexpr const char* kGrantedKey = "iapGranted";

bool WasGranted(const StorePurchase& purchase) {
    const std::string granted = Preferences::Get().GetString(kGrantedKey);
    // Whole lines are compared, so a stored "123" does not make "12" count as granted.
    return !granted.empty() && std::ranges::count(Split(granted, '\n'), purchase.transactionId) > 0;
}

void NoteGranted(const StorePurchase& purchase) {
    const std::string granted = Preferences::Get().GetString(kGrantedKey);
    Preferences::Get().SetString(kGrantedKey, granted + (granted.empty() ? "" : "\n") + purchase.transactionId);
}

const ShopRow* RowSelling(const StoreProduct& product) {
    const std::vector<ShopRow>& rows = Balance::ins->shopBalances;
    const auto found = std::ranges::find(rows, product.id, &ShopRow::productId);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

bool AppIAPManager::InternetReachable() {
    if (SystemUtil::InternetReachable()) return true;
    ShowAlertOf("NetErrorMsg");
    // The callers simply return on false, so a waiting screen has to be released here.
    IAPEvent::Completed();
    return false;
}

void AppIAPManager::InitAppProducts() {
    appProducts = Balance::ins->iapProducts;
}

void AppIAPManager::InitSuccess() {
    IAPEvent::Inited(true);
    IAPEvent::Completed();
}

void AppIAPManager::InitFail(const std::string&) {
    IAPEvent::Inited(false);
    IAPEvent::Completed();
}

bool AppIAPManager::PurchaseSuccess(const StorePurchase& purchase) {
    // Saves again rather than just answering true: if the save after the grant failed, id and
    // goods are only in memory, and the purchase must stay unconfirmed until a save succeeds.
    if (WasGranted(purchase)) return Preferences::Get().Save();
    const ShopRow* row = RowSelling(purchase.product);
    // Answering false leaves the purchase unconfirmed, so it can still be granted when a row sells
    // the product.
    if (!row) {
        LogError("\"{}\" was bought, but no shop row sells it", purchase.product.id);
        IAPEvent::Completed();
        return false;
    }

    // Noted before the goods are given, so that a save made while granting would already carry the
    // id.
    NoteGranted(purchase);
    std::vector<Rewardable::Q> goods = GrantShopRow(*row);
    const bool isOnDisk = Preferences::Get().Save();

    if (UIShowReward::ins) UIShowReward::ins->Show(std::move(goods));
    IAPEvent::Purchased(&purchase.product, true);
    IAPEvent::Completed();
    CloudSave::SaveAutomatically();
    return isOnDisk;
}

void AppIAPManager::PurchaseFail(const std::string& errorMsg) {
    LogInfo("{}", errorMsg);
    ShowAlertOf("BuyFail");
    IAPEvent::Purchased(nullptr, false);
    IAPEvent::Completed();
}

void AppIAPManager::RestoreSuccess() {
    ShowToastOf("BuyRestoreCompleteMsg");
    IAPEvent::Restored(true);
    IAPEvent::Completed();
}

void AppIAPManager::RestoreFail(const std::string&) {
    ShowToastOf("BuyRestoreFail");
    IAPEvent::Restored(false);
    IAPEvent::Completed();
}

}  // namespace vantoria
