/*
 * Shows one store offer as a card and carries out its purchase, which is paid through the
 * platform's store, with an advertisement or with another rewardable. Init derives the goods, the
 * price and the package contents from the card's copy of the row and draws them, while SetUI
 * redraws just what time or a purchase changes and runs again on each tick. The last two ways of
 * paying end in Purchased, through a callback that outlives the card. ListRewards fills a panel's
 * pool and serves the package panel here as well as other panels.
 */
#include "lobby/store/lic_shop.h"

#include "data/balance.h"
#include "data/widgets/lic_item.h"
#include "data/widgets/ui_show_reward.h"
#include "engine/assets/localization.h"
#include "engine/core/number_text.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/pool_system.h"
#include "lobby/purchase_offer.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/shop_grant.h"
#include "services/social/cloud_save.h"

namespace vantoria {
namespace {

constexpr float kSoldOutAlpha = 0.3F;

}  // namespace

void LICShop::Dress::Describe(Type<Dress>& type) {
    type.Field("id", &Dress::id);
    type.Field("picture", &Dress::picture);
    type.Field("tone", &Dress::tone);
}

void LICShop::Describe(Type<LICShop>& type) {
    type.Field("cgRoot", &LICShop::cgRoot);
    type.Field("rootTopMsg", &LICShop::rootTopMsg);
    type.Field("txtTopMsg", &LICShop::txtTopMsg);
    type.Field("txtName", &LICShop::txtName);
    type.Field("txtGet", &LICShop::txtGet);
    type.Field("imgIcon", &LICShop::imgIcon);
    type.Field("imgPicture", &LICShop::imgPicture);
    type.Field("imgTone", &LICShop::imgTone);
    type.Field("dresses", &LICShop::dresses);
    type.Field("rootPrice", &LICShop::rootPrice);
    type.Field("objPrice", &LICShop::objPrice);
    type.Field("txtPrice", &LICShop::txtPrice);
    type.Field("imgPrice", &LICShop::imgPrice);
    type.Field("objOnlyPrice", &LICShop::objOnlyPrice);
    type.Field("txtOnlyPrice", &LICShop::txtOnlyPrice);
    type.Field("rootCoolTime", &LICShop::rootCoolTime);
    type.Field("txtCoolTime", &LICShop::txtCoolTime);
    type.Field("imgMsg", &LICShop::imgMsg);
    type.Field("txtMsg", &LICShop::txtMsg);
    type.Field("btnBuy", &LICShop::btnBuy);
    type.Field("adPlate", &LICShop::adPlate);
    type.Field("btnDetail", &LICShop::btnDetail);
    type.Action("Purchase", &LICShop::Purchase);
    type.Action("ShowDetail", &LICShop::ShowDetail);
    type.Check(&LICShop::CheckAsset);
}

// Enabling a card starts the loop of Ticking, whose ticks draw from shopBalance. A row must
// therefore reach Init before its card is enabled.
void LICShop::CheckAsset(AssetCheck& check) const {
    check.Require(!object().activeSelf(), "a store row draws when it is enabled, so its template must be inactive");
}

void LICShop::Init(const ShopRow& row) {
    // The card keeps its own copy, so the Init without a row can redraw it after a purchase.
    shopBalance = row;
    Init();
}

void LICShop::Init() {
    getQ = {shopBalance.getId, shopBalance.getKw};
    priceQ = {shopBalance.priceId, shopBalance.priceKw};
    // A row counts as a package when it has an entry here. For others packageRQs stays as it was,
    // and useDeatil keeps the detail button off.
    const auto package = Balance::ins->shopPackageRQs.find(shopBalance.id);
    useDeatil = package != Balance::ins->shopPackageRQs.end();
    if (useDeatil) packageRQs = package->second;
    DrawGoods();
    DrawPrice();
    SetUI();
}

void LICShop::DrawGoods() {
    const Rewardable& goods = *getQ.r();
    if (txtName) txtName->SetText(Translate(goods.localizeName));
    if (txtGet) txtGet->SetText(AmountText(getQ.krw));
    if (imgIcon) imgIcon->sprite = goods.icon;
    if (btnDetail) btnDetail->SetActive(useDeatil);

    const auto dress = std::ranges::find(dresses, shopBalance.id, &Dress::id);
    const bool isDressed = dress != dresses.end();
    // A dress without a picture still sets its tone. A row without a dress shows the icon of its
    // goods and leaves the tone as it is.
    imgPicture->sprite = isDressed && dress->picture ? dress->picture : goods.icon;
    if (isDressed) imgTone->color = dress->tone;
}

void LICShop::DrawPrice() {
    const std::string strPrice = PriceText();
    txtPrice->SetText(strPrice);
    txtOnlyPrice->SetText(strPrice);
    imgPrice->sprite = priceQ.r()->icon;
    // The two price plates exclude each other: one has room for an icon, the other holds text
    // alone. Both texts are written above, so either can be shown.
    objPrice->SetActive(bool(imgPrice->sprite));
    objOnlyPrice->SetActive(!imgPrice->sprite);
    adPlate->SetActive(priceQ.id == Balance::ID_AD);
}

std::string LICShop::PriceText() const {
    if (priceQ.id == Balance::ID_AD) return Translate("WatchAd");
    if (priceQ.id != Balance::ID_IAP) return AmountText(priceQ.krw);
    // The store supplies the price as finished text. Without a product the card reads "Buy", and
    // Purchase starts nothing.
    const StoreProduct* product = IAPManager::Instance->GetProduct(shopBalance.productId);
    return product ? product->localizedPriceString : "Buy";
}

void LICShop::SetUI() {
    // This comes first, so that the remaining count, the sold-out state and the cool-down below
    // are read from the refreshed row.
    if (shopBalance.IsRefresh()) shopBalance.Refresh();

    // A buyCnt of 0 means no limit: such a row can't sell out, whatever its remaining count. With
    // a buyCnt of 3 it is sold out once 0 remain.
    const bool isLimited = shopBalance.buyCnt > 0;
    const bool isSoldOut = isLimited && shopBalance.RemainBuyCount() == 0;
    imgMsg->SetActive(isLimited);
    if (isLimited) txtMsg->SetText(Translate("F1_RemainMsg", shopBalance.RemainBuyCount()));

    cgRoot->alpha = isSoldOut ? kSoldOutAlpha : 1;
    rootTopMsg->SetActive(isSoldOut);
    if (isSoldOut) {
        // A row without a schedule stays sold out; with one, the message counts down to its
        // return.
        const bool comesBack = shopBalance.schedulerType != Scheduler::SchedulerType::None;
        txtTopMsg->SetText(comesBack ? Translate("F1_Refresh", shopBalance.RemainTime()) : Translate("SoldOut"));
    }

    const Scheduler::S coolDown = shopBalance.BuyCoolTimeSchedulerS();
    // Sold out takes precedence over the cool-down, so such a card keeps showing its price and not
    // a clock.
    const bool isCooling = !isSoldOut && !IsOver(coolDown);
    rootPrice->SetActive(!isCooling);
    rootCoolTime->SetActive(isCooling);
    txtCoolTime->SetText(Minutes(coolDown));
    btnBuy->interactable = !isSoldOut && !isCooling;
}

void LICShop::Purchase() {
    // The goods are the player's even when this card is gone, or shows another offer, by the time they are paid for.
    const auto grant = [row = shopBalance, card = Ref<LICShop>(this)] {
        // The goods are granted before the card is redrawn, so the redraw reads the state after
        // the purchase.
        Purchased(row);
        if (card) card->Init();
    };
    if (priceQ.id == Balance::ID_IAP) {
        IAPManager& store = *IAPManager::Instance;
        // The callback above takes no part in this branch; the purchase is left to IAPManager.
        if (store.GetProduct(shopBalance.productId)) store.BuyProductId(shopBalance.productId);
    } else if (priceQ.id == Balance::ID_AD) {
        // For a price in advertisements the amount is no sum but the key of the advertisement
        // unit, turned into text for the lookup.
        const AdUnit* unit = Balance::ins->FindAdUnit(std::to_string(priceQ.q()));
        if (!unit) return;
        AdsManager::Instance->Show(*unit, [grant](AdCallbackState state) {
            // Any outcome but success grants nothing and leaves the card as it was.
            if (state == AdCallbackState::Success) grant();
        });
    } else {
        OfferPurchase(Translate(getQ.r()->localizeName), priceQ, grant);
    }
}

void LICShop::Purchased(const ShopRow& row) {
    FirebaseManager::LogEventWithEventId(row.fbEventId);
    // The goods are granted before they are shown, so they arrive even where there is no
    // UIShowReward. The save comes last, to include them.
    std::vector<Rewardable::Q> goods = GrantShopRow(row);
    if (UIShowReward::ins) UIShowReward::ins->Show(std::move(goods));
    CloudSave::SaveAutomatically();
}

void LICShop::ShowDetail() {
    // The list is handed over before the panel is shown, for its Init to read.
    UIPackageDetail::ins->packageRQs = packageRQs;
    UIPackageDetail::ins->Show(Translate(getQ.r()->localizeDesc));
}

void UIPackageDetail::Describe(Type<UIPackageDetail>& type) {
    type.Inherit<UIAlertText>();
    type.Field("ps", &UIPackageDetail::ps);
}

void UIPackageDetail::OnCreate() {
    // The first instance stays the shared one. A later one destroys itself without touching ins.
    if (ins) return object().Destroy();
    ins = this;
    Hide();
}

void UIPackageDetail::Init() {
    ListRewards(*ps, packageRQs);
}

void ListRewards(PoolSystem& pool, const std::vector<Rewardable::Q>& rewards) {
    // The items of the last listing go first, so an empty list leaves an empty panel. Each item
    // becomes active only after its reward is set.
    pool.Clear();
    for (const Rewardable::Q& reward : rewards) {
        Object& item = *pool.GetUIObjectFromPool();
        item.Get<LICItem>()->SetReward(reward, false, false);
        item.SetActive(true);
    }
}

}  // namespace vantoria
