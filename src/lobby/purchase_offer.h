#pragma once

#include <functional>

#include "data/rewardable.h"

namespace vantoria {

// Asks whether to buy the goods, and calls back once the price is paid.
void OfferPurchase(const std::string& goodsName, const Rewardable::Q& price, std::function<void()> onPaid);

}  // namespace vantoria
