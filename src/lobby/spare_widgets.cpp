/*
 * Fills three small widgets: a reward button, a popup with the price of a crew slot, and a stage
 * entry. Each is set up by its own init method, which may be called again to show something else.
 * The reward button also keeps the action and a claimable flag, and a click needs both.
 */
#include "lobby/spare_widgets.h"

#include "data/balance.h"
#include "data/user.h"
#include "engine/core/number_text.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/widgets/ui_star.h"

namespace vantoria {

void RewardGetBtn::Describe(Type<RewardGetBtn>& type) {
    type.Field("img_bg", &RewardGetBtn::img_bg);
    type.Field("img_icon", &RewardGetBtn::img_icon);
    type.Field("glow", &RewardGetBtn::glow);
    type.Field("txt_quantity", &RewardGetBtn::txt_quantity);
    type.Field("color_enable", &RewardGetBtn::color_enable);
    type.Field("color_disable", &RewardGetBtn::color_disable);
}

void RewardGetBtn::Init(const Rewardable::Q& q, bool isBtnEnable, std::function<void()> act_onClick) {
    const Rewardable& reward = *q.r();
    img_icon->sprite = reward.icon;
    // A reward with an icon shows its amount beside it; without one, the amount gives way to the
    // name, so the player can still tell what it is.
    txt_quantity->SetText(reward.icon ? AmountText(q.q()) : JLang::ToStr(reward.fullName));
    onClick = std::move(act_onClick);
    UpdateBtn(isBtnEnable);
}

void RewardGetBtn::UpdateBtn(bool isBtnEnable) {
    isClaimable = isBtnEnable;
    img_bg->color = isClaimable ? color_enable : color_disable;
    glow->SetActive(isClaimable);
}

void RewardGetBtn::OnPointerClick(const PointerEvent&) {
    // Runs a copy, because the action may call Init on this same button and replace onClick while
    // it is still running.
    const std::function<void()> action = onClick;
    if (isClaimable && action) action();
}

void UI_SqaudBuy::Describe(Type<UI_SqaudBuy>& type) {
    type.Field("root", &UI_SqaudBuy::root);
    type.Field("faildPop", &UI_SqaudBuy::faildPop);
    type.Field("img_price", &UI_SqaudBuy::img_price);
    type.Field("txt_price", &UI_SqaudBuy::txt_price);
    type.Field("btn_ok", &UI_SqaudBuy::btn_ok);
    type.Field("btn_cancel", &UI_SqaudBuy::btn_cancel);
    type.Action("InitPopUp", &UI_SqaudBuy::InitPopUp);
    type.Action("HideFaildPop", &UI_SqaudBuy::HideFaildPop);
}

void UI_SqaudBuy::InitPopUp() {
    const int owned = User::ins->GetRewardableSq(Balance::ID_CREWSLOT);
    // Prices are looked up by the number of the slot to be bought, counted from 1: with 2 owned,
    // the key is "crewSlot_3".
    const Rewardable::Q price = Balance::BuyRq(fmt::format("crewSlot_{}", owned + 1));
    img_price->sprite = price.r()->icon;
    txt_price->SetText(AmountText(price.q()));
    // Cleared before subscribing, so that opening the popup repeatedly does not leave several
    // handlers on one button.
    btn_ok->clicked.Clear();
    btn_ok->clicked.Subscribe(*this, &UI_SqaudBuy::Buy);
    btn_cancel->clicked.Clear();
    btn_cancel->clicked.Subscribe(*this, &UI_SqaudBuy::Hide);
}

void UiStageBtn::Describe(Type<UiStageBtn>& type) {
    type.Field("txt_title", &UiStageBtn::txt_title);
    type.Field("img_disable", &UiStageBtn::img_disable);
    type.Field("stars", &UiStageBtn::stars);
}

void UiStageBtn::Init(bool isOpen, int star) {
    txt_title->SetText("?????");
    img_disable->SetActive(!isOpen);
    stars->Set(star);
}

}  // namespace vantoria
