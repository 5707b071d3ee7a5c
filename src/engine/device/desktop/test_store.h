#pragma once

#include "engine/core/json.h"
#include "engine/device/services/store.h"

namespace vantoria {

// A store that charges nothing. It sells what tables/test_store.json lists, and keeps the purchases that the game has
// not confirmed yet in test_store.json in the data folder.
class TestStore final : public Store {
public:
    StoreName name() const override { return StoreName::GooglePlay; }
    void Initialize(std::vector<ProductDefinition> definitions, const Tracked& owner, StoreListener& listener) override;
    const StoreProduct* FindProduct(std::string_view id) const override;
    void InitiatePurchase(const StoreProduct& product) override;
    void RestoreTransactions(std::function<void(bool)> callback) override;

private:
    void Start(const std::vector<ProductDefinition>& definitions);
    void Settle(const StoreProduct& product, const std::string& choice);
    void Report(const std::string& transactionId);
    void ReportOncePaid(const std::string& transactionId);
    void Fail(const StoreProduct& product, const std::string& reason);

    Json priceList;
    std::vector<StoreProduct> products;
    Ref<const Tracked> listenerOwner;
    StoreListener* listener = nullptr;
};

}  // namespace vantoria
