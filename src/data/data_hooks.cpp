/*
 * Picks a store tab from a currency's id: gold and ruby have their own, and any other id leads to
 * Package.
 */
#include "data/data_hooks.h"

#include "data/balance.h"

namespace vantoria {

ShopType TabThatSells(std::string_view currencyId) {
    if (currencyId == Balance::ID_GOLD) return ShopType::Gold;
    return currencyId == Balance::ID_RUBY ? ShopType::Ruby : ShopType::Package;
}

}  // namespace vantoria
