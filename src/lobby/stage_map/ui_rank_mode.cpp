/*
 * Shows the time attack screen, with the best score and a row of crew slots, and starts the battle
 * from it. Each enabling returns the pooled slot rows and lays them out again from the balance
 * table. A slot compares its index with the number of slots owned, and from that is taken, free or
 * locked; a click then opens the crew selector or offers a purchase. A completed purchase raises
 * an event, on which the subscribed slots redraw themselves.
 */
#include "lobby/stage_map/ui_rank_mode.h"

#include "data/balance.h"
#include "data/user.h"
#include "engine/assets/localization.h"
#include "engine/core/number_text.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/game_manager.h"
#include "foundation/pool_manager.h"
#include "lobby/asset_rules.h"
#include "lobby/hub/lobby_manager.h"
#include "lobby/purchase_offer.h"

namespace vantoria {
namespace {

// The template of the plane in that seat, or none.
const Rewardable* CrewAt(int idx) {
    const auto& crew = User::ins->sl.crewIds;
    // The crew list can be shorter than the number of slots owned, so an open seat past its end is
    // simply free. An id without a vehicle record also counts as none.
    if (idx >= std::ssize(crew)) return nullptr;
    const auto record = User::ins->GetVehicleS(crew[idx]);
    return record ? record->p<Rewardable>() : nullptr;
}

}  // namespace

void UiRankMode::Describe(Type<UiRankMode>& type) {
    type.Inherit<LobbyScreen>();
    type.Field("rootCrewSlot", &UiRankMode::rootCrewSlot);
    type.Field("prefab", &UiRankMode::prefab);
    type.Field("txtHighScore", &UiRankMode::txtHighScore);
    type.Field("txtRewardHighScore", &UiRankMode::txtRewardHighScore);
    type.Action("OnClick_play", &UiRankMode::OnClick_play);
    type.Check(&UiRankMode::CheckRows);
}

void UiRankMode::CheckRows(AssetCheck& check) const {
    RequireRowTemplate(check, prefab.get(), rootCrewSlot.get());
}

void UiRankMode::OnCreate() {
    Hide();
    prefab->SetActive(false);
}

void UiRankMode::Init() {
    // The score is kept as a float and shown whole, with any fraction cut off: 1234.7 becomes
    // 1234.
    const auto best = static_cast<int64_t>(User::ins->GetRecordSv(Record::Type::TimeAttakHighScore));
    txtHighScore->SetText(AmountText(best));
    txtRewardHighScore->SetText(AmountText(best));

    // Rows from the previous opening go back first; otherwise each enabling would add another set
    // beside the old one.
    PoolManager::ins->ReturnObjsToPool(trLICCrewSlots);
    for (const CrewSlotRow& slot : Balance::ins->priceCrewSlots) {
        Object& row = PoolManager::ins->GetObjectFromPool(*prefab, *rootCrewSlot, Vec3{}, Quat{});
        row.Get<LICCrewSlot>()->SetPriceCrewSlot(slot.s);
        row.SetActive(true);
        trLICCrewSlots.emplace_back(row);
    }
}

void UiRankMode::OnClick_play() {
    LobbyManager::ins->ShowLoading();
    // The progress is saved, and the stage and mode are set, before loading begins, so both are in
    // place when the battle scene starts.
    User::ins->SaveLocal();
    Statics::StageIdx = Statics::TimeAttackStageIdx;
    Statics::GameMode = GameMode::TimeAttack;
    World::Get().LoadSceneAsync(kBattleScene);
}

void LICCrewSlot::Describe(Type<LICCrewSlot>& type) {
    type.Field("txtGroup", &LICCrewSlot::txtGroup);
    type.Field("txtCrewName", &LICCrewSlot::txtCrewName);
    type.Field("imgIcon", &LICCrewSlot::imgIcon);
    type.Field("goCrewName", &LICCrewSlot::goCrewName);
    type.Field("imgAdd", &LICCrewSlot::imgAdd);
    type.Field("imgLock", &LICCrewSlot::imgLock);
    type.Action("ClickCrew", &LICCrewSlot::ClickCrew);
}

void LICCrewSlot::OnStart() {
    // A purchase changes a slot other than the one pressed when a later one was clicked, so every
    // slot listens and redraws, not just the buyer.
    VantoriaEvent::OnUpdateCrewSlot.Subscribe(*this, &LICCrewSlot::HandlerUpdateCrewSlot);
}

void LICCrewSlot::SetPriceCrewSlot(CrewSlotRow::S slot) {
    pcsS = std::move(slot);
    // A row from the pool may be active already, in which case OnEnable will not come and Init has
    // to run now. An inactive one is drawn when it is activated.
    if (isActiveAndEnabled()) Init();
}

void LICCrewSlot::Init() {
    crewSlot = User::ins->GetRewardableSq(Balance::ID_CREWSLOT);
    // Indexes count from 0: with 2 slots owned, seats 0 and 1 are open and seat 2 is locked.
    isOpen = pcsS.idx < crewSlot;
    const Rewardable* plane = isOpen ? CrewAt(pcsS.idx) : nullptr;
    txtGroup->SetText(pcsS.group);
    imgIcon->object().SetActive(plane != nullptr);
    goCrewName->SetActive(plane != nullptr);
    imgAdd->SetActive(isOpen && !plane);
    imgLock->SetActive(!isOpen);
    // The icon and name may still hold an earlier plane, but both were hidden above.
    if (!plane) return;
    imgIcon->sprite = plane->icon;
    txtCrewName->SetText(JLang::ToStr(plane->fullName));
}

void LICCrewSlot::ClickCrew() {
    isOpen ? LobbyManager::ins->OnClick_crewSelector(pcsS.idx) : BuySlot();
}

void LICCrewSlot::BuySlot() {
    const auto& slots = Balance::ins->priceCrewSlots;
    // The number owned is also the index of the next slot to buy. With 2 owned, pressing locked
    // seat 4 offers seat 2. Once all are owned, no row matches and nothing is offered.
    const auto next = std::ranges::find(slots, crewSlot, [](const CrewSlotRow& slot) { return slot.s.idx; });
    if (next == slots.end()) return;
    OfferPurchase(Translate(next->r()->localizeName), next->rQ(), [id = next->rId] {
        // The count goes up before the event, because each slot reads it again in Init. The id is
        // copied into the callback, which runs only after payment.
        User::ins->UpdateRewardableSq(id, 1, GameCaculate::Add, Rewardable::S::kNoSlot);
        VantoriaEvent::UpdateCrewSlot();
    });
}

}  // namespace vantoria
