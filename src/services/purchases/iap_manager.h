#pragma once

#include "data/balance_rows.h"
#include "engine/device/services/store.h"
#include "services/purchases/iap_event.h"

namespace vantoria {

// Talks to the phone's store. What is sold, and what a sale means, is for a subclass to say.
class IAPManager : public Component, private StoreListener {
public:
    static inline Ref<IAPManager> Instance;

    void Init();
    void BuyProductId(std::string_view productId);
    void Restore();
    // None until the store has answered Init.
    const StoreProduct* GetProduct(std::string_view productId) const;
    const std::vector<AppProduct>& AppProducts() const { return appProducts; }
    bool IsInitialized() const { return isInitialized; }
    void Clear() { isInitialized = false; }

protected:
    virtual bool InternetReachable() = 0;
    virtual void InitAppProducts() = 0;
    virtual void InitSuccess() = 0;
    virtual void InitFail(const std::string& errorMsg) = 0;
    // True once the goods are safely the player's. Until then the store keeps reporting the purchase.
    virtual bool PurchaseSuccess(const StorePurchase& purchase) = 0;
    virtual void PurchaseFail(const std::string& errorMsg) = 0;
    virtual void RestoreSuccess() = 0;
    virtual void RestoreFail(const std::string& errorMsg) = 0;

    std::vector<AppProduct> appProducts;

private:
    void OnCreate() override;
    void InitializePurchasing();
    void RestorePurchases();
    void EndRestore(bool isSuccess, const std::string& errorMsg = {});

    void OnInitializeFailed(const std::string& reason) override;
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const StoreProduct& product, const std::string& reason) override;
    void OnInitialized() override;

    bool isInitialized = false;
    bool isRestore = false;
};

}  // namespace vantoria
