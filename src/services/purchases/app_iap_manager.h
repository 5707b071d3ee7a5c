#pragma once

#include "services/purchases/iap_manager.h"

namespace vantoria {

// Sells the products of the design tables, and grants the shop row of each that is bought.
class AppIAPManager final : public IAPManager {
private:
    bool InternetReachable() override;
    void InitAppProducts() override;
    void InitSuccess() override;
    void InitFail(const std::string& errorMsg) override;
    bool PurchaseSuccess(const StorePurchase& purchase) override;
    void PurchaseFail(const std::string& errorMsg) override;
    void RestoreSuccess() override;
    void RestoreFail(const std::string& errorMsg) override;
};

}  // namespace vantoria
