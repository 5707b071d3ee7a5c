#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace vantoria {

enum class StoreName { GooglePlay, AppleAppStore };
enum class ProductKind { Consumable, NonConsumable, Subscription };

// Something that the game offers, with its id in each store.
struct ProductDefinition {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    std::string googlePlayId, appleAppStoreId;
};

// The same, as the store knows it.
struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    std::string localizedPriceString;
    bool availableToPurchase = false;
};

struct StorePurchase {
    // What the receipt says. A pending purchase has not been paid for yet, and is reported again once it has.
    enum class State { Purchased = 0, Pending = 4 };

    StoreProduct product;
    std::string transactionId;
    State state = State::Purchased;
};

// The store reports a purchase at every start until it has been told that it is complete.
enum class PurchaseProcessingResult { Complete, Pending };

class StoreListener {
public:
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, const std::string& reason) = 0;
    virtual void OnInitialized() = 0;

protected:
    ~StoreListener() = default;
};

// The phone's store.
class Store {
public:
    virtual ~Store() = default;

    virtual StoreName name() const = 0;
    // The listener hears of everything from now on, for as long as its owner lives.
    virtual void Initialize(std::vector<ProductDefinition> products, const Tracked& owner, StoreListener& listener) = 0;
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
    // Only Apple's store has to be asked: the other one restores as it starts.
    virtual void RestoreTransactions(std::function<void(bool)> callback) = 0;
};

}  // namespace vantoria
