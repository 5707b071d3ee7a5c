/*
 * Runs the shop screen: opening it hides the active screens among hideRoots, and closing it brings
 * those back. The ShowShop overloads and the openStore hook all end in the one that takes a
 * ShopType, which shows that tab's page and builds the rows of tabs whose isInit is false.
 * Purchase events clear some of those flags, for a rebuild at the next ShowShop, or turn
 * rootLoading off.
 */
#include "lobby/store/ui_store.h"

#include "data/balance.h"
#include "data/data_hooks.h"
#include "data/user.h"
#include "engine/scene/type.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/game_manager.h"
#include "foundation/pool_system.h"
#include "lobby/asset_rules.h"
#include "lobby/store/lic_shop.h"
#include "sdk/links.h"
#include "services/purchases/iap_manager.h"

namespace vantoria {
namespace {

constexpr float kTabMoveSeconds = 0.25F;
constexpr float kOtherTabAlpha = 0.72F;

}  // namespace

void UiStore::ShopItem::Describe(Type<ShopItem>& type) {
    type.Field("shopType", &ShopItem::shopType);
    type.Field("btnTab", &ShopItem::btnTab);
    type.Field("goShop", &ShopItem::goShop);
    type.Field("poolSystem", &ShopItem::poolSystem);
}

void UiStore::ShopItem::Build() {
    isInit = true;
    // Emptied first, because a tab is built again once its flag is cleared and would otherwise
    // keep its old rows as well.
    poolSystem->Clear();
    for (const ShopRow& offer : Balance::ins->shopBalances) {
        if (offer.shopType != shopType) continue;
        Object& row = *poolSystem->GetUIObjectFromPool();
        row.Get<LICShop>()->Init(offer);
        row.SetActive(true);
    }
}

void UiStore::Describe(Type<UiStore>& type) {
    type.Field("root", &UiStore::root);
    type.Field("rootLoading", &UiStore::rootLoading);
    type.Field("rootRefund", &UiStore::rootRefund);
    type.Field("imgTabSelect", &UiStore::imgTabSelect);
    type.Field("hideRoots", &UiStore::hideRoots);
    type.Field("shopItems", &UiStore::shopItems);
    type.Action("ShowShop", static_cast<void (UiStore::*)(ShopType)>(&UiStore::ShowShop));
    type.Action("HideShop", &UiStore::HideShop);
    type.Action("OnClickRefundDetail", &UiStore::OnClickRefundDetail);
    type.Action("RestoreIAP", &UiStore::RestoreIAP);
    type.Check(&UiStore::CheckAsset);
}

void UiStore::CheckAsset(AssetCheck& check) const {
    RequireRootBelow(check, *this, root.get());
    constexpr std::array kTabs{ShopType::Gold, ShopType::Ruby, ShopType::Package};
    // TabOf uses the number of a ShopType as an index, so the order matters. The comparison covers
    // the length too: a missing or an extra tab fails.
    check.Require(std::ranges::equal(shopItems, kTabs, {}, &ShopItem::shopType),
                  "its tabs must be Gold, Ruby and Package, in that order");
}

void UiStore::OnCreate() {
    root->SetActive(false);
    rootLoading->SetActive(false);
}

void UiStore::OnStart() {
    DataHooks::openStore.Subscribe(*this, [this](ShopType shopType) { ShowShop(shopType); });
    IAPEvent::OnCompleted.Subscribe(*this, [this] { rootLoading->SetActive(false); });
    // Rows that were built before the phone's store answered lack its prices. Packages are sold there too.
    IAPEvent::OnInited.Subscribe(*this, [this](bool) {
        TabOf(ShopType::Ruby).isInit = false;
        TabOf(ShopType::Package).isInit = false;
    });
    // Comes after the subscriptions, so that an event raised during Init is not missed.
    IAPManager::Instance->Init();
}

void UiStore::ShowShop(ShopType shopType) {
    rootRefund->SetActive(shopType != ShopType::Gold && User::ins->sl.optionS->lang == "Korean");
    HideOtherScreens();
    root->SetActive(true);
    Run(MoveTabMarker(shopType));
    for (ShopItem& tab : shopItems) {
        const bool isChosen = tab.shopType == shopType;
        tab.goShop->SetActive(isChosen);
        tab.btnTab->object().Get<CanvasGroup>()->alpha = isChosen ? 1 : kOtherTabAlpha;
        // Done for the tabs that are not chosen as well, so a later switch merely toggles pages.
        if (!tab.isInit) tab.Build();
    }
}

void UiStore::ShowShop(const Rewardable::Q& rQ) {
    ShowShop(TabThatSells(rQ.id));
}

void UiStore::HideOtherScreens() {
    for (const Ref<Object>& screen : hideRoots) {
        // A screen that is already off is not queued, so HideShop does not open it, and a second
        // ShowShop while the shop is open queues nothing twice.
        if (!screen->activeSelf()) continue;
        screen->SetActive(false);
        showRoots.push(screen);
    }
}

Routine UiStore::MoveTabMarker(ShopType shopType) {
    co_await NextFrame{};
    const Vec2 goal{TabOf(shopType).btnTab->localPosition().x, imgTabSelect->localPosition().y};
    // Without this, a marker still moving to an earlier choice would be pulled by two tweens at
    // once.
    KillTweens(imgTabSelect->object());
    TweenLocalPosition(*imgTabSelect, goal, kTabMoveSeconds).Eased(Ease::OutQuart);
}

void UiStore::HideShop() {
    // Gives the screens back in the order of hideRoots and leaves the queue empty for the next
    // opening.
    for (; !showRoots.empty(); showRoots.pop()) showRoots.front()->SetActive(true);
    root->SetActive(false);
}

void UiStore::OnClickRefundDetail() {
    Kelvro::OpenPage(GameManager::Instance->quorvelSettings.refundURL);
}

void UiStore::RestoreIAP() {
    // Stays on until IAPEvent::OnCompleted, whose handler in OnStart turns it off.
    rootLoading->SetActive(true);
    IAPManager::Instance->Restore();
}

}  // namespace vantoria
