/*
 * Opens an alert with the goods' name and price, and runs the caller's action only after the
 * payment succeeds.
 */
#include "lobby/purchase_offer.h"

#include "data/user.h"
#include "engine/assets/localization.h"
#include "engine/core/number_text.h"
#include "foundation/widgets/ui_popup.h"

namespace vantoria {

void OfferPurchase(const std::string& goodsName, const Rewardable::Q& price, std::function<void()> onPaid) {
    // Holds its own copies of the price and the action, as the popup calls it after this function
    // has returned. A failed payment does not run onPaid.
    const auto pay = [price, onPaid = std::move(onPaid)] {
        User::ins->UseMoney(price, [&](bool isPaid) {
            if (isPaid) onPaid();
        });
    };
    UiPopupManager::ins->ShowPopup(UiPopupManager::Type::Alert, {.desc = Translate("F1_BuyMsg", goodsName),
                                                                 .price = AmountText(price.q()),
                                                                 .priceIcon = price.r()->icon,
                                                                 .actOnOk = pay});
}

}  // namespace vantoria
