#pragma once

#include "data/user.h"

namespace vantoria {

// How much the player has of a currency, a counter or a consumable.
inline int Owned(std::string_view id) {
    return User::ins->GetRewardableSq(id);
}

}  // namespace vantoria
