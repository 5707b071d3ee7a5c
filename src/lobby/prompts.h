#pragma once

// The few things that several of the lobby's screens say to the player.
#include <functional>

#include "data/rewardable.h"

namespace vantoria {

// Asks whether to buy the goods, and calls back once the price is paid.
void OfferPurchase(const Rewardable& goods, const Rewardable::Q& price, std::function<void()> onPaid);
// Without an action it only tells.
void ShowAlert(std::string_view term, std::function<void()> onOk = {});
void ShowToast(std::string_view term);

}  // namespace vantoria
