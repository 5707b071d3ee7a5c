/*
 * Draws the player's consumables and runs the popup that sells and equips them. Rows and popup
 * both read the user's saved records, so the popup changes a record first and then raises
 * UpdateConsumable, on which the subscribed rows draw themselves again. Show must come before
 * ClickBuy and ClickEquip, as it sets the id and the price that they use. Changes of money arrive
 * by an event of their own and redraw only the balance.
 */
#include "lobby/hangar/consumables.h"

#include "data/balance.h"
#include "data/template_ids.h"
#include "data/user.h"
#include "engine/assets/localization.h"
#include "engine/core/number_text.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/sound/audio_manager.h"
#include "lobby/asset_rules.h"
#include "lobby/hub/lobby_manager.h"

namespace vantoria {
namespace {

const Rewardable& Consumable(const std::string& id) {
    // The amount of 1 plays no part here, since only the template behind the id is wanted. An
    // unknown id throws, so callers can use the reference without a test.
    const Rewardable* found = Rewardable::Q(id, 1).r();
    if (!found) throw Error("there is no consumable \"{}\"", id);
    return *found;
}

// A save from before the consumable existed has no record of it, and gets one.
Rewardable::S& RecordOf(const std::string& id) {
    // Changing the amount by 0 makes the record without giving the player anything.
    if (!User::ins->GetRewardableS(id)) User::ins->ChangeRewardable(Rewardable::Q(id, 0));
    return *User::ins->GetRewardableS(id);
}

std::string DescriptionOf(const Rewardable& item) {
    std::vector<std::string> values;
    for (const Stat::Param& param : item.statParams) {
        const std::shared_ptr<Stat::S> stat = StatStatic::Find(item.statSs, param.t);
        // A stat that is not found still adds an empty text, so the later values keep their
        // places. With the first of two missing, the second still fills the second placeholder.
        values.push_back(stat ? ValueText(stat->i) : "");
    }
    const std::vector<FormatArgument> arguments(values.begin(), values.end());
    return FormatWith(Translate(item.localizeDesc), arguments);
}

}  // namespace

void UiEquipAndConsumablesConsumableLi::Describe(Type<UiEquipAndConsumablesConsumableLi>& type) {
    using Li = UiEquipAndConsumablesConsumableLi;
    type.Field("id", &Li::id);
    type.Field("imgBg", &Li::imgBg);
    type.Field("imgIcon", &Li::imgIcon);
    type.Field("imgEquip", &Li::imgEquip);
    type.Field("txtQuantity", &Li::txtQuantity);
    type.Field("spBgN", &Li::spBgN);
    type.Field("spBgP", &Li::spBgP);
    type.Action("ClickInfo", &Li::ClickInfo);
    type.Check(&Li::CheckAsset);
}

std::vector<std::string> UiEquipAndConsumablesConsumableLi::GetIds() {
    return TemplateIds(kConsumableFolder);
}

void UiEquipAndConsumablesConsumableLi::CheckAsset(AssetCheck& check) const {
    // An empty id passes, because a row can get its id later through SetId.
    check.Require(id.empty() || FindTemplate(kConsumableFolder, id), "there is no consumable \"{}\"", id);
}

void UiEquipAndConsumablesConsumableLi::OnStart() {
    VantoriaEvent::OnUpdateConsumable.Subscribe(*this, &UiEquipAndConsumablesConsumableLi::HandlerUpdateConsumable);
}

void UiEquipAndConsumablesConsumableLi::Init() {
    // An id with no record gives null here, which Draw shows as an empty cell.
    Draw(User::ins->GetRewardableS(id).get());
}

void UiEquipAndConsumablesConsumableLi::Init(const Rewardable::S& record) {
    Draw(&record);
    // Must follow Draw, which writes the bare amount: "3" becomes "X3".
    txtQuantity->SetText("X" + AmountText(record.q));
}

void UiEquipAndConsumablesConsumableLi::Draw(const Rewardable::S* record) {
    // No record counts as not equipped, and also hides the icon and clears the amount. A record
    // with an amount of zero still shows its icon.
    const bool isEquipped = record && record->si != Rewardable::S::kNoSlot;
    imgBg->sprite = isEquipped ? spBgP : spBgN;
    imgEquip->object().SetActive(isEquipped);
    imgIcon->object().SetActive(record != nullptr);
    if (record) imgIcon->sprite = Consumable(record->id).icon;
    txtQuantity->SetText(record ? AmountText(record->q) : "");
}

void UiEquipAndConsumablesConsumableLi::ClickInfo() {
    LobbyManager::ins->ShowConsumableInfo(id);
}

void UIConsumableInfo::Describe(Type<UIConsumableInfo>& type) {
    type.Field("root", &UIConsumableInfo::root);
    type.Field("uiConsumableLi", &UIConsumableInfo::uiConsumableLi);
    type.Field("txtName", &UIConsumableInfo::txtName);
    type.Field("txtDesc", &UIConsumableInfo::txtDesc);
    type.Field("txtPack", &UIConsumableInfo::txtPack);
    type.Field("txtPrice", &UIConsumableInfo::txtPrice);
    type.Field("txtUserMoney", &UIConsumableInfo::txtUserMoney);
    type.Field("imgPrice", &UIConsumableInfo::imgPrice);
    type.Field("imgUserMoney", &UIConsumableInfo::imgUserMoney);
    type.Action("Hide", &UIConsumableInfo::Hide);
    type.Action("ClickBuy", &UIConsumableInfo::ClickBuy);
    type.Action("ClickEquip", &UIConsumableInfo::ClickEquip);
    type.Check(&UIConsumableInfo::CheckAsset);
}

void UIConsumableInfo::CheckAsset(AssetCheck& check) const {
    RequireRootBelow(check, *this, root.get());
}

void UIConsumableInfo::OnStart() {
    VantoriaEvent::OnMoneyChanged.Subscribe(*this, &UIConsumableInfo::HandlerMoneyChanged);
}

void UIConsumableInfo::Show(const std::string& shown) {
    const Rewardable& item = Consumable(shown);
    id = shown;
    rQ = Balance::BuyRq(id);
    // Going through RecordOf makes sure that a record exists before the row draws. Without one,
    // the row would hide the icon of a consumable that the player never had.
    uiConsumableLi->SetId(RecordOf(id).id);
    txtName->SetTerm(item.localizeName);
    txtDesc->SetText(DescriptionOf(item));
    txtPack->SetText(Translate("F1_BuyPack", item.cntPerPack));
    imgPrice->sprite = rQ.r()->icon;
    txtPrice->SetText(AmountText(rQ.q()));
    // Needs the rQ set above, since the balance is shown in the currency of the price.
    HandlerMoneyChanged();
    root->SetActive(true);
    // SetId draws nothing, and switching on a root that is already on does not enable the row
    // again. The event makes it draw the new id in that case too.
    VantoriaEvent::UpdateConsumable();
}

void UIConsumableInfo::HandlerMoneyChanged() {
    // Money can change before the first Show, when there is no price and so no currency to look
    // up.
    if (rQ.id.empty()) return;
    imgUserMoney->sprite = rQ.r()->icon;
    txtUserMoney->SetText(AmountText(User::ins->GetRewardableSq(rQ.id)));
}

void UIConsumableInfo::ClickBuy() {
    User::ins->UseMoney(rQ, [this](bool isPaid) {
        // The pack is only handed over once the payment has gone through. A pack of 5 then raises
        // the amount by 5.
        if (!isPaid) return;
        User::ins->ChangeRewardable(Rewardable::Q(id, Consumable(id).cntPerPack));
        AudioManager::ins->ClickGoods();
        VantoriaEvent::UpdateConsumable();
    });
}

void UIConsumableInfo::ClickEquip() {
    // The slot is emptied before it is filled, so no two records hold it at once. If this
    // consumable was already equipped, it is cleared here and set again below.
    for (const std::shared_ptr<Rewardable::S>& record : User::ins->s.rewardableSs) {
        if (record->si == kSlot) record->si = Rewardable::S::kNoSlot;
    }
    RecordOf(id).si = kSlot;
    User::ins->SaveLocal();
    VantoriaEvent::UpdateConsumable();
    Hide();
}

}  // namespace vantoria
