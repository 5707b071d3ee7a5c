#pragma once

#include <string_view>

#include "data/kinds.h"
#include "engine/core/request.h"

namespace vantoria {

// The two things that this layer needs of later ones.
struct DataHooks {
    // The running stage answers with its index, from its creation on. Without one it is 0.
    static inline Request<int> runningStageIdx;
    // The store listens, and opens on that tab.
    static inline Event<ShopType> openStore;
};

// Where the store opens for a player who is short of that.
ShopType TabThatSells(std::string_view currencyId);

}  // namespace vantoria
