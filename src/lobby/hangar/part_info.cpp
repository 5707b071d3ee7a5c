/*
 * Shows the part in focus at a given level and sells or upgrades it for the plane on show. Init
 * writes the level into the template's own record, while purchases change the plane's records:
 * buying adds a clone of the preview, upgrading raises the owned one. Both end in the selector's
 * CommitChange, which saves and comes back to Init with the new level.
 */
#include "lobby/hangar/part_info.h"

#include "combat/flight/flight.h"
#include "combat/vehicles/vehicle_part.h"
#include "data/balance.h"
#include "data/user.h"
#include "data/widgets/reward_icon_ui.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "foundation/sound/audio_manager.h"
#include "lobby/hangar/part_detail.h"
#include "lobby/hangar/part_selector.h"
#include "lobby/hub/lobby_manager.h"

namespace vantoria {
namespace {

void Offer(const Ref<RewardIconUi>& button, bool isOffered, const Rewardable::Q& price) {
    if (!button) return;
    button->object().SetActive(isOffered);
    if (isOffered) button->Init(price);
}

}  // namespace

void UiFlightPartInfo::Describe(Type<UiFlightPartInfo>& type) {
    type.Field("uiDetail", &UiFlightPartInfo::uiDetail);
    type.Field("btn_buy", &UiFlightPartInfo::btn_buy);
    type.Field("btn_upgrade", &UiFlightPartInfo::btn_upgrade);
    type.Field("img_bg", &UiFlightPartInfo::img_bg);
    type.Field("ac_buy", &UiFlightPartInfo::ac_buy);
    type.Field("ac_upgrade", &UiFlightPartInfo::ac_upgrade);
    type.Action("OnClick_buy", &UiFlightPartInfo::OnClick_buy);
    type.Action("OnClick_upgrade", &UiFlightPartInfo::OnClick_upgrade);
}

void UiFlightPartInfo::Init(VehiclePart& shown, int lv) {
    part = shown;
    // This record is what UpdateUI shows below and what OnClick_buy clones, so the level must be
    // in it before either.
    shown.s->l = lv;
    shown.ApplyLv(false);

    const std::string& id = shown.object().name;
    const bool isOwned = OwnedRecordOf(shown) != nullptr;
    // At most one button is offered: buy for a part not owned, upgrade for an owned one. At level
    // 5 of 5 neither is.
    const bool canGrow = lv < shown.s->maxL;
    Offer(btn_buy, canGrow && !isOwned, Balance::BuyRq(id));
    Offer(btn_upgrade, canGrow && isOwned, Balance::UpgradeRq(id, lv));
    img_bg->sprite = UiFlightPartSelectorNew::ins->RefOf(shown.type).infoBg;
    uiDetail->UpdateUI(shown);
}

void UiFlightPartInfo::OnClick_buy() {
    // Keeps a repeated click from adding a second record of the same part.
    if (OwnedRecordOf(*part)) return LogInfo("이미 구매함");
    User::ins->UseMoney(Balance::BuyRq(part->object().name), [this](bool isPaid) {
        if (!isPaid) return;
        // The clone keeps the owned record apart from the template's, whose level is overwritten
        // at each preview.
        LobbyManager::ins->v->s->partSs.push_back(part->s->Clone());
        AudioManager::ins->Play(ac_buy);
        UiFlightPartSelectorNew::ins->CommitChange(*part);
    });
}

void UiFlightPartInfo::OnClick_upgrade() {
    const std::shared_ptr<PartRecord> record = OwnedRecordOf(*part);
    if (!record) return;
    // The price depends on the current level, so the top level stops before one is asked for.
    if (record->l >= record->maxL) return LogInfo("최대 레벨");
    User::ins->UseMoney(Balance::UpgradeRq(record->id.content(), record->l), [&](bool isPaid) {
        if (!isPaid) return;
        ++record->l;
        AudioManager::ins->Play(ac_upgrade);
        uiDetail->UpgradeSuccess();
        UiFlightPartSelectorNew::ins->CommitChange(*part);
    });
}

}  // namespace vantoria
