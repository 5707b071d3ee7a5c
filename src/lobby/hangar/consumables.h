#pragma once

#include "data/rewardable.h"

namespace vantoria {

class Image;
class Text;

// How many of one consumable the player has, and whether it is the one taken into battle.
class UiEquipAndConsumablesConsumableLi : public Component {
public:
    std::string id;
    Ref<Image> imgBg, imgIcon, imgEquip;
    Ref<Text> txtQuantity;
    Sprite spBgN, spBgP;

    static void Describe(Type<UiEquipAndConsumablesConsumableLi>& type);
    static std::vector<std::string> GetIds();

    void SetId(std::string shown) { id = std::move(shown); }
    void Init();
    // Shows that record, whoever owns it.
    void Init(const Rewardable::S& record);
    void ClickInfo();
    void HandlerUpdateConsumable() { Init(); }

private:
    void OnEnable() override { Init(); }
    void OnStart() override;
    void CheckAsset(AssetCheck& check) const;
    void Draw(const Rewardable::S* record);
};

// The popup that tells what a consumable does, sells it by the pack, and equips it.
class UIConsumableInfo : public Component {
public:
    // There is only this one.
    static constexpr int kSlot = 1;

    Ref<Object> root;
    Ref<UiEquipAndConsumablesConsumableLi> uiConsumableLi;
    Ref<Text> txtName, txtDesc, txtPack, txtPrice, txtUserMoney;
    Ref<Image> imgPrice, imgUserMoney;

    std::string id;
    Rewardable::Q rQ;  // The price of a pack.

    static void Describe(Type<UIConsumableInfo>& type);

    void Show(const std::string& shown);
    void Hide() { root->SetActive(false); }
    void ClickBuy();
    void ClickEquip();
    void HandlerMoneyChanged();

private:
    void OnCreate() override { Hide(); }
    void OnStart() override;
    void CheckAsset(AssetCheck& check) const;
};

}  // namespace vantoria
