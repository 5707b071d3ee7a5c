/*
 * Runs the lobby scene: it sets the clock, loads the planes, follows the one on show with the
 * camera, opens the other screens, and picks up where the last battle ended. What the battle left
 * behind is read from flags on User in OnStart, first by CheckPlayedAd, then by ReturnFromBattle,
 * which clears them. A cleared stage can lead into a dialogue that hides the canvas, and its end
 * asks for the ad and the review. The loading overlay stays up until the lobby can be drawn.
 */
#include "lobby/hub/lobby_manager.h"

#include "battle/story/ui_character_dialogue.h"
#include "combat/flight/flight.h"
#include "data/balance.h"
#include "data/user.h"
#include "data/widgets/ui_loading.h"
#include "engine/render/drawn_whole.h"
#include "engine/render/renderer.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/game_manager.h"
#include "foundation/pool_manager.h"
#include "foundation/utility.h"
#include "foundation/widgets/notices.h"
#include "foundation/widgets/ui_star.h"
#include "lobby/asset_rules.h"
#include "lobby/hangar/consumables.h"
#include "lobby/hangar/slot_panel.h"
#include "lobby/hangar/stat_list.h"
#include "lobby/hub/screens.h"
#include "lobby/stage_map/ui_rank_mode.h"
#include "lobby/stage_map/ui_scenario_3d.h"
#include "lobby/store/ui_store.h"
#include "sdk/more/more_manager.h"
#include "sdk/more/more_popup.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/review/app_review_manager.h"

namespace vantoria {
namespace {

constexpr float kStepSeconds = 0.02F;

// Splits the players in two: CheckPlayedAd goes on only for those who have reviewed, CheckReview
// only for those who have not, so the end of a dialogue does not bring both.
bool HasReviewed() {
    return User::ins->s.isAppReview == 1;
}

// Without an ad unit onAnswer is not called at all, so nothing may depend on hearing back.
void ShowInterstitial(std::function<void(AdCallbackState)> onAnswer) {
    const AdUnit* unit = Balance::ins->FindAdUnit(Balance::AD_UNIT_AFTER_STAGES);
    if (unit) AdsManager::Instance->Show(*unit, std::move(onAnswer));
}

}  // namespace

void LobbyManager::Describe(Type<LobbyManager>& type) {
    type.Field("canvas", &LobbyManager::canvas);
    type.Field("camTr", &LobbyManager::camTr);
    type.Field("sequnceCam", &LobbyManager::sequnceCam);
    type.Field("parkedHeading", &LobbyManager::parkedHeading);
    type.Field("uiMain", &LobbyManager::uiMain);
    type.Field("uiFlightInfo", &LobbyManager::uiFlightInfo);
    type.Field("uiEquipAndConsumables", &LobbyManager::uiEquipAndConsumables);
    type.Field("uiConsumableInfo", &LobbyManager::uiConsumableInfo);
    type.Field("uiScenario", &LobbyManager::uiScenario);
    type.Field("uiRankMode", &LobbyManager::uiRankMode);
    type.Field("uiStore", &LobbyManager::uiStore);
    type.Field("uiProfile", &LobbyManager::uiProfile);
    type.Field("uiLoading", &LobbyManager::uiLoading);
    type.Field("uiQVLMoreGame", &LobbyManager::uiQVLMoreGame);
    type.Field("uiStar_flight", &LobbyManager::uiStar_flight);
    type.Field("txt_flightName", &LobbyManager::txt_flightName);
    type.Field("flightStatList", &LobbyManager::flightStatList);
    type.Field("flightLiRoot", &LobbyManager::flightLiRoot);
    type.Field("flightLiP", &LobbyManager::flightLiP);
    type.Field("btn_buyFlight", &LobbyManager::btn_buyFlight);
    type.Field("img_buyFlight", &LobbyManager::img_buyFlight);
    type.Field("txt_buyFlight", &LobbyManager::txt_buyFlight);
    type.Field("btn_equipFlight", &LobbyManager::btn_equipFlight);
    type.Field("txt_equipFlight", &LobbyManager::txt_equipFlight);
    type.Field("btn_equipCrew", &LobbyManager::btn_equipCrew);
    type.Field("txt_equipCrew", &LobbyManager::txt_equipCrew);
    type.Field("btn_unequipCrew", &LobbyManager::btn_unequipCrew);
    type.Field("imgUnlockFlight", &LobbyManager::imgUnlockFlight);
    type.Field("imgUnlockIcon", &LobbyManager::imgUnlockIcon);
    type.Field("txtUnlockLv", &LobbyManager::txtUnlockLv);

    type.Action("OnClick_scenario", &LobbyManager::OnClick_scenario);
    type.Action("OnClick_bossCompetition", &LobbyManager::OnClick_bossCompetition);
    type.Action("OnClick_battleRoyal", &LobbyManager::OnClick_battleRoyal);
    type.Action("OnClick_flightSelector", &LobbyManager::OnClick_flightSelector);
    type.Action("OnClick_flightSelectorBack", &LobbyManager::OnClick_flightSelectorBack);
    type.Action("OnClick_proFile", &LobbyManager::OnClick_proFile);
    type.Action("OnClickMoreGame", &LobbyManager::OnClickMoreGame);
    type.Action("ShowShop", &LobbyManager::ShowShop);
    type.Action("BuyFlight", &LobbyManager::BuyFlight);
    type.Action("SelectFlight", &LobbyManager::SelectFlight);
    type.Action("SelectCrew", &LobbyManager::SelectCrew);
    type.Action("DeselectCrew", &LobbyManager::DeselectCrew);
    type.Check(&LobbyManager::CheckAsset);
}

void LobbyManager::CheckAsset(AssetCheck& check) const {
    RequireRowTemplate(check, flightLiP.get(), flightLiRoot.get());
    if (!check.Require(bool(canvas), "it needs a canvas")) return;
    const auto requireOutside = [&](const void* found, std::string_view what) {
        check.Require(!found, "{} must lie outside the canvas, which a dialogue switches off", what);
    };
    // Inactive objects are searched too, or one switched off in the asset would be missed. The
    // dialogue's end is what switches the canvas back on, so whatever it runs on must not go off
    // with the canvas.
    requireOutside(canvas->GetInChildren<LobbyManager>(Inactive::Included), "the lobby's controller");
    requireOutside(canvas->GetInChildren<UiCharacterDialogue>(Inactive::Included), "the dialogue box");
    requireOutside(canvas->GetInChildren<Utility>(Inactive::Included), "Utility");
    requireOutside(canvas->GetInChildren<PoolManager>(Inactive::Included), "the pool");
}

void LobbyManager::OnCreate() {
    FirebaseManager::LogEventUniqueWithEventId(FirebaseManager::LobbyOpen);
    ins = this;
    Flight::lobby = this;
    // Set afresh, so that the scale and step in force before the lobby do not carry over into it.
    Time::SetTimeScale(1);
    Time::SetStepLength(kStepSeconds);
    canvas->SetActive(true);
    uiFlightInfo->Hide();
    flightLiP->SetActive(false);
}

void LobbyManager::OnStart() {
    // Subscribed before a plane is loaded, so no event raised on the way is missed.
    VantoriaEvent::OnChangeFlight.Subscribe(*this, &LobbyManager::HandlerChangeFlight);
    VantoriaEvent::OnUpdateFlightInfo.Subscribe(*this, &LobbyManager::HandlerUpdateFlightInfo);
    ShowLoading();
    uiMain->Show();
    LoadFlights();
    // vehicleSs must hold at least one plane, as front() of an empty list is undefined.
    LoadFlight(User::ins->s.vehicleSs.front()->id);
    // Must come before ReturnFromBattle, which resets the mode and the flags that this reads.
    CheckPlayedAd(false);
    ReturnFromBattle();
    if (Renderer::Get().isDrawing()) {
        Run(HideLoadingOnceDrawn());
    } else {
        HideLoading();
    }
}

// The lobby's meshes, textures and shaders reach the GPU a share a frame behind the overlay, so that its first frame
// in sight is as quick as any.
Routine LobbyManager::HideLoadingOnceDrawn() {
    co_await UntilDrawnWhole();
    HideLoading();
}

void LobbyManager::OnUpdate() {
    // Without a plane there is no pose to put the camera around.
    if (!v) return;
    orbit.Update(Time::deltaTime());
    camTr->SetPose(orbit.CameraPose(v->object().pose()));
}

void LobbyManager::ReturnFromBattle() {
    User& user = *User::ins;
    if (user.playedGameMode == GameMode::TimeAttack) {
        uiRankMode->Show();
    } else {
        // Integer division gives the area: with ten stages to an area, stage 23 would fall in area
        // 2, counted from 0.
        if (user.stageSelectOnLeave) uiScenario->ShowStageRoot(user.playedStageIdx / Statics::StagesPerArea);
        if (user.stageSelectOnRestart) uiScenario->ShowStageInfo(user.playedStageIdx);
        if (user.stageSelectOnNext) uiScenario->ShowStageInfo(user.playedStageIdx + 1);
        if (user.lastStageCleared) ShowLobbyDialogue(user.playedStageIdx);
    }
    // Reset in both modes, so the next visit to the lobby does not open these screens again. A
    // dialogue ends later than this, so its CheckPlayedAd(true) finds lastStageCleared false and
    // gets past that test.
    user.playedGameMode = GameMode::Scenario;
    user.stageSelectOnLeave = user.stageSelectOnRestart = user.stageSelectOnNext = user.lastStageCleared = false;
}

void LobbyManager::CheckPlayedAd(bool isAfterDialogue) {
    if (!HasReviewed()) return;
    User& user = *User::ins;
    // Time attack asks for an ad on every return, outside the count, and needs no answer.
    if (user.playedGameMode == GameMode::TimeAttack) return ShowInterstitial({});

    // After a cleared stage the dialogue comes first, and asks again when it ends.
    const bool isBackFromBattle = user.stageSelectOnLeave || user.stageSelectOnRestart || user.stageSelectOnNext;
    if (user.lastStageCleared || !(isAfterDialogue || isBackFromBattle)) return;
    // With a ShowPlayedStageAdCount of 3, the returns counted 1 and 2 stop here and the third asks
    // for an ad. Only a success resets the count, so after a failed ad the next return reaches 4
    // and asks again at once.
    if (++user.playedStageAdCount < Statics::ShowPlayedStageAdCount) return;
    ShowInterstitial([](AdCallbackState state) {
        if (state == AdCallbackState::Success) User::ins->playedStageAdCount = 0;
    });
}

void LobbyManager::ShowLobbyDialogue(int stageIdx) {
    const auto& rows = Balance::ins->gameDialogueDatas;
    const auto row = std::ranges::find(rows, stageIdx, &GameDialogueRow::stageIdx);
    // Leaves before the canvas is switched off, as only the end of a dialogue switches it on
    // again.
    if (row == rows.end() || row->lobbySteps.empty()) return;

    canvas->SetActive(false);
    sequnceCam->SetActive(true);
    // The lobby may be gone when the dialogue ends, so the callback holds a Ref and tests it
    // before touching anything. The canvas is back before the ad and the review are asked for.
    UiCharacterDialogue::ins->Show(row->lobbySteps.front(), [lobby = Ref<LobbyManager>(this)] {
        if (!lobby) return;
        lobby->canvas->SetActive(true);
        lobby->sequnceCam->SetActive(false);
        lobby->CheckPlayedAd(true);
        lobby->CheckReview();
    });
}

void LobbyManager::CheckReview() {
    if (HasReviewed() || User::ins->GetStage() < Statics::ShowAppReviewStage) return;
    AppReviewManager::Instance->ShowAppReview();
}

void LobbyManager::ShowLoading() {
    uiLoading->Show("LOADING");
}

void LobbyManager::HideLoading() {
    uiLoading->Hide();
}

void LobbyManager::OnClick_scenario() {
    uiScenario->Show();
}

void LobbyManager::OnClick_bossCompetition() {
    uiRankMode->Show();
}

void LobbyManager::OnClick_battleRoyal() {
    // LoadSceneAsync returns before the scene is there, so the overlay goes up to cover the lobby
    // meanwhile.
    World::Get().LoadSceneAsync(kBattleScene);
    ShowLoading();
}

void LobbyManager::OnClick_proFile() {
    uiProfile->SetActive(true);
}

void LobbyManager::OnClickMoreGame() {
    // Three outcomes: the view opens, a toast appears, or, with a host set but the view not ready,
    // the click does nothing.
    if (Kelvro::MoreManager::Instance().isMoreViewOk()) return uiQVLMoreGame->Show();
    // Without a content host the button could never do anything, so it says that much.
    if (GameManager::Instance->hostSettings.contentHost.empty()) ShowToastOf("NoMoreGamesMsg");
}

void LobbyManager::ShowShop(int shopType) {
    uiStore->ShowShop(shopType);
}

void LobbyManager::ShowConsumableInfo(const std::string& id) {
    uiConsumableInfo->Show(id);
}

}  // namespace vantoria
