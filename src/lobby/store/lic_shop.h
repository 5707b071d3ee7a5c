#pragma once

#include "data/balance_rows.h"
#include "foundation/widgets/ui_alert_text.h"
#include "lobby/store/ticking.h"

namespace vantoria {

class Button;
class CanvasGroup;
class Image;
class PoolSystem;

// One offer in the store.
class LICShop : public Ticking {
public:
    // How the card of one store row is dressed. Without a picture it shows the icon of its goods.
    struct Dress {
        int id = 0;
        Sprite picture;
        Color tone;

        static void Describe(Type<Dress>& type);
    };

    Ref<CanvasGroup> cgRoot;
    Ref<Object> rootTopMsg, rootPrice, objPrice, objOnlyPrice, rootCoolTime, imgMsg;
    Ref<Text> txtTopMsg, txtPrice, txtOnlyPrice, txtCoolTime, txtMsg;
    Ref<Image> imgPrice, imgPicture, imgTone;
    Ref<Button> btnBuy;
    Ref<Object> adPlate;  // Lies over the buy button's own when an advertisement pays.
    std::vector<Dress> dresses;
    // A template may lack these four.
    Ref<Text> txtName, txtGet;
    Ref<Image> imgIcon;
    Ref<Object> btnDetail;

    static void Describe(Type<LICShop>& type);

    void Init(const ShopRow& row);
    void Init();
    void SetUI();
    void Purchase();
    static void Purchased(const ShopRow& row);
    void ShowDetail();

private:
    void Tick() override { SetUI(); }
    void CheckAsset(AssetCheck& check) const;

    void DrawGoods();
    void DrawPrice();
    std::string PriceText() const;

    ShopRow shopBalance;
    Rewardable::Q getQ, priceQ;
    std::vector<Rewardable::Q> packageRQs;
    bool useDeatil = false;  // It is a package.
};

// Lists what a package holds.
class UIPackageDetail : public UIAlertText {
public:
    static inline Ref<UIPackageDetail> ins;

    Ref<PoolSystem> ps;
    std::vector<Rewardable::Q> packageRQs;

    static void Describe(Type<UIPackageDetail>& type);

private:
    void OnCreate() override;
    void Init() override;
};

// Fills a panel's own pool with one LICItem for each reward.
void ListRewards(PoolSystem& pool, const std::vector<Rewardable::Q>& rewards);

}  // namespace vantoria
