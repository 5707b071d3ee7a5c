/*
 * Gives each saved crew member a panel, and lets the panel bring in the plane it shows. UICrewInfo
 * copies a template panel for each crew index, and SetCrew leads to Spawn, which asks
 * VantoriaEvent for the plane and subscribes to its hit points and its destruction. When the plane
 * goes down, the respawn button leads through a popup and an advertisement back to Spawn, so a
 * first arrival and a return take the same path.
 */
#include "battle/hud/crew_panels.h"

#include "battle/director/gm.h"
#include "combat/flight/flight.h"
#include "data/balance.h"
#include "data/user.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/vantoria_event.h"
#include "foundation/widgets/ui_popup.h"
#include "services/ads/ads_manager.h"

namespace vantoria {

void CrewStats::Describe(Type<CrewStats>& type) {
    type.Field("txtGroup", &CrewStats::txtGroup);
    type.Field("txtName", &CrewStats::txtName);
    type.Field("imgHp", &CrewStats::imgHp);
    type.Field("imgDie", &CrewStats::imgDie);
    type.Field("btnRespawn", &CrewStats::btnRespawn);
    type.Action("Respawn", &CrewStats::Respawn);
}

void CrewStats::SetCrew(int crewIdx) {
    idx = crewIdx;
    Spawn();
}

void CrewStats::Spawn() {
    f = VantoriaEvent::SpawnCrew(idx);
    // A saved crew plane that this game does not know stays on the ground.
    object().SetActive(static_cast<bool>(f));
    if (!f) return;
    f->OnHpChanged.Subscribe(
        *this, [this](Actor&, float hp, float max, float) { imgHp->fillAmount = InverseLerp(0, max, hp); });
    f->onDestory.Subscribe(*this, [this](Actor&) { OnCrewDown(); });

    const auto& slots = Balance::ins->priceCrewSlots;
    // The crew index also picks the price slot. With 3 slots, index 3 has none and the group stays
    // blank.
    txtGroup->SetText(idx < std::ssize(slots) ? slots[idx].s.group : "");
    txtName->SetText(JLang::ToStr(f->fullName));
    ShowDown(false);
}

void CrewStats::OnCrewDown() {
    // Spawn subscribes again to whatever plane it gets, so the fallen one is let go here.
    f->OnHpChanged.Unsubscribe(*this);
    f->onDestory.Unsubscribe(*this);
    ShowDown(true);
}

void CrewStats::ShowDown(bool isDown) {
    imgHp->fillAmount = isDown ? 0 : 1;
    imgDie->SetActive(isDown);
    btnRespawn->SetActive(isDown);
}

void CrewStats::Respawn() {
    // Cancelling the popup undoes this pause.
    GM::ins->TogglePauseNoAlert(true);
    const Ref<CrewStats> self = this;
    UiPopupManager::ins->ShowPopup(UiPopupManager::Type::Respawn,
                                   {.actOnOk = [self] { self->ShowAd(); },
                                    .actOnCancle = [] { GM::ins->TogglePauseNoAlert(false); },
                                    .useHide = false});
}

void CrewStats::ShowAd() {
    const AdUnit* unit = Balance::ins->FindAdUnit(Balance::AD_UNIT_REWARD);
    if (!unit) return;
    AdsManager::Instance->Show(*unit, [self = Ref(this)](AdCallbackState state) {
        // The panel may be destroyed while the advertisement runs, and the Ref then tests false.
        if (!self) return;
        if (state == AdCallbackState::Opening) UiPopupManager::ins->HidePopup(UiPopupManager::Type::Respawn);
        // Opening only closes the popup. Success alone brings the plane back.
        if (state != AdCallbackState::Success) return;
        AudioManager::ins->Respawn();
        self->Spawn();
    });
}

void UICrewInfo::Describe(Type<UICrewInfo>& type) {
    type.Field("root", &UICrewInfo::root);
    type.Field("trCrewStats", &UICrewInfo::trCrewStats);
}

void UICrewInfo::Show() {
    CreateCrewStats();
    root->SetActive(true);
}

void UICrewInfo::CreateCrewStats() {
    for (int idx = 0; idx < std::ssize(User::ins->sl.crewIds); ++idx) {
        // OnCreate switches the template off, so it is the SetActive in Spawn that makes the copy
        // visible.
        trCrewStats->Instantiate(root.get()).Get<CrewStats>()->SetCrew(idx);
    }
}

}  // namespace vantoria
