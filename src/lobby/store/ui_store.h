#pragma once

#include <queue>

#include "data/rewardable.h"

namespace vantoria {

class PoolSystem;
class RectTransform;

// Sells gold, rubies and packages.
class UiStore : public Component {
public:
    using ShopType = vantoria::ShopType;

    // One tab, and the page that it opens.
    struct ShopItem {
        ShopType shopType = ShopType::Gold;
        Ref<RectTransform> btnTab;
        Ref<Object> goShop;
        Ref<PoolSystem> poolSystem;
        bool isInit = false;

        static void Describe(Type<ShopItem>& type);

        void Build();
    };

    Ref<Object> root, rootLoading, rootRefund;
    Ref<RectTransform> imgTabSelect;
    std::vector<Ref<Object>> hideRoots;  // From the bottom up, so that the top one gets the back key again.
    std::vector<ShopItem> shopItems;     // In the order of ShopType.

    static void Describe(Type<UiStore>& type);

    void ShowShop() { ShowShop(ShopType::Package); }
    void ShowShop(ShopType shopType);
    void ShowShop(int shopType) { ShowShop(static_cast<ShopType>(shopType)); }
    // On the tab that sells that currency.
    void ShowShop(const Rewardable::Q& rQ);
    void HideShop();
    void OnClickRefundDetail();
    void RestoreIAP();

private:
    void OnCreate() override;
    void OnStart() override;
    void CheckAsset(AssetCheck& check) const;

    ShopItem& TabOf(ShopType shopType) { return shopItems.at(static_cast<size_t>(shopType)); }
    void HideOtherScreens();
    Routine MoveTabMarker(ShopType shopType);

    std::queue<Ref<Object>> showRoots;
};

}  // namespace vantoria
