#pragma once

#include <functional>

#include "data/rewardable.h"

namespace vantoria {

// Asks whether to buy the goods, and calls back once the price is paid.
void OfferPurchase(const Rewardable& goods, const Rewardable::Q& price, std::function<void()> onPaid);

}  // namespace vantoria
