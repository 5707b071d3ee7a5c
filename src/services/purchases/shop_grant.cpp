#include "services/purchases/shop_grant.h"

#include "data/balance.h"
#include "data/user.h"

namespace vantoria {

std::vector<Rewardable::Q> GrantShopRow(const ShopRow& row) {
    const auto package = Balance::ins->shopPackageRQs.find(row.id);
    const bool isPackage = package != Balance::ins->shopPackageRQs.end();
    std::vector<Rewardable::Q> goods{Rewardable::Q(row.getId, row.getKw)};
    if (isPackage) goods.insert(goods.end(), package->second.begin(), package->second.end());

    // Midnight may have passed since the row was last drawn, and yesterday's purchases must not count against today.
    if (row.IsRefresh()) row.Refresh();
    User::ins->PurchaseShopS(row);
    // In one go, so that all of it is saved before any screen hears of it.
    User::ins->ChangeRewardable(goods);
    return isPackage ? package->second : goods;
}

}  // namespace vantoria
