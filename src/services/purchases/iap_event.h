#pragma once

#include "engine/core/event.h"

namespace vantoria {

struct StoreProduct;

// How a store operation ended. Whatever a screen can wait for ends with Completed.
struct IAPEvent {
    static inline Event<bool> OnInited;
    static inline Event<const StoreProduct*, bool> OnPurchased;  // No product when it failed.
    static inline Event<bool> OnRestored;
    static inline Event<> OnCompleted;

    static void Inited(bool isSuccess) { OnInited.Raise(isSuccess); }
    static void Purchased(const StoreProduct* product, bool isSuccess) { OnPurchased.Raise(product, isSuccess); }
    static void Restored(bool isSuccess) { OnRestored.Raise(isSuccess); }
    static void Completed() { OnCompleted.Raise(); }
};

}  // namespace vantoria
