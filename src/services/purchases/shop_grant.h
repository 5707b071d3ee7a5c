#pragma once

#include "data/balance_rows.h"

namespace vantoria {

// Counts a purchase of that row, however it was paid for, and gives the player its goods. What it answers is for the
// reveal: a package's contents, or else the row's own reward.
std::vector<Rewardable::Q> GrantShopRow(const ShopRow& row);

}  // namespace vantoria
