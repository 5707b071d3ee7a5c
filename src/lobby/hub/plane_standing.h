#pragma once

#include <string_view>

namespace vantoria {

// What one of the player's planes is to the player just now.
struct PlaneStanding {
    static constexpr std::string_view kUnlockType = "f";

    explicit PlaneStanding(std::string_view vId);

    bool isSelected, isOwned, isCrew, isUnlocked;
};

}  // namespace vantoria
