/*
 * Sets up the store, starts purchases and restores, and leaves their meaning to the subclass's
 * virtual methods. Init and Restore share InitializePurchasing; when the store answers, isRestore
 * tells OnInitialized whether to report success or to go on restoring. Purchases arrive in
 * ProcessPurchase, whose result tells the store whether they are finished.
 */
#include "services/purchases/iap_manager.h"

#include "engine/device/services/device_services.h"

namespace vantoria {
namespace {

Store& TheStore() {
    return *DeviceServices::Get().store;
}

ProductDefinition DefinitionOf(const AppProduct& product) {
    // The cast takes the number as it stands, so productType has to be numbered as ProductKind is.
    return {product.name, static_cast<ProductKind>(product.productType), product.android, product.iOS};
}

}  // namespace

void IAPManager::OnCreate() {
    if (!Instance) Instance = this;
}

void IAPManager::Init() {
    InitAppProducts();
    // A repeated Init reloads the products but does not set up the store again. InitSuccess still
    // runs, so whoever called gets an answer.
    if (isInitialized) return InitSuccess();
    InitializePurchasing();
}

void IAPManager::InitializePurchasing() {
    std::vector<ProductDefinition> definitions;
    std::ranges::transform(appProducts, std::back_inserter(definitions), DefinitionOf);
    TheStore().Initialize(std::move(definitions), *this, *this);
}

void IAPManager::OnInitialized() {
    isInitialized = true;
    if (isRestore) return RestorePurchases();
    InitSuccess();
}

void IAPManager::OnInitializeFailed(const std::string& reason) {
    InitFail(reason);
    isRestore = false;
}

const StoreProduct* IAPManager::GetProduct(std::string_view productId) const {
    return isInitialized ? TheStore().FindProduct(productId) : nullptr;
}

void IAPManager::BuyProductId(std::string_view productId) {
    if (!InternetReachable()) return;
    if (!isInitialized) return PurchaseFail("BuyProductId: Not initialized.");
    const StoreProduct* product = GetProduct(productId);
    if (!product || !product->availableToPurchase) {
        return PurchaseFail(
            "BuyProductId: Not purchasing product, either is not found or is not available for purchase");
    }
    TheStore().InitiatePurchase(*product);
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const StorePurchase& purchase) {
    // While the payment is pending, the && below stops before PurchaseSuccess, so nothing is
    // granted yet.
    const bool isPaid = purchase.state != StorePurchase::State::Pending;
    return isPaid && PurchaseSuccess(purchase) ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, const std::string& reason) {
    PurchaseFail(
        fmt::format("OnPurchaseFailed: Product: '{}', PurchaseFailureReason: {}", product.storeSpecificId, reason));
}

void IAPManager::Restore() {
    if (!InternetReachable() || isRestore) return;
    // From here until the store answers again, GetProduct finds nothing and BuyProductId fails.
    Clear();
    isRestore = true;
    InitAppProducts();
    InitializePurchasing();
}

void IAPManager::RestorePurchases() {
    if (!isInitialized) return EndRestore(false, "Not initialized.");
    // Other stores get no restore call; for them the restore counts as done once the store is set
    // up.
    if (TheStore().name() != StoreName::AppleAppStore) return EndRestore(true);
    TheStore().RestoreTransactions([self = Ref(this)](bool isSuccess) {
        if (self) self->EndRestore(isSuccess, "IOS RestoreTransactions error");
    });
}

void IAPManager::EndRestore(bool isSuccess, const std::string& errorMsg) {
    if (isSuccess) {
        RestoreSuccess();
    } else {
        RestoreFail(errorMsg);
    }
    // Cleared last, so a Restore called from a handler of the result is ignored. Left set, it
    // would block later restores.
    isRestore = false;
}

}  // namespace vantoria
