// The way into a battle and the ways out of it.
#include "battle/director/gm.h"

#include "battle/controls/ui_virtual_controller.h"
#include "battle/hud/ui_hud.h"
#include "battle/result/ui_result.h"
#include "battle/stage/stage_serializer.h"
#include "battle/story/tutorial.h"
#include "combat/flight/cam_effect.h"
#include "combat/vehicles/vehicle.h"
#include "combat/vehicles/vehicle_part.h"
#include "data/user.h"
#include "data/widgets/ui_loading.h"
#include "data/widgets/ui_show_reward.h"
#include "engine/assets/templates.h"
#include "engine/core/number_text.h"
#include "engine/device/device.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "foundation/game_manager.h"
#include "foundation/widgets/ui_alert_text.h"
#include "foundation/widgets/ui_text.h"
#include "services/ads/ad_controller.h"

namespace vantoria {
namespace {

constexpr const char* kLoadingStatus = "LOADING";
constexpr const char* kStoredStages = "Stages/Scenarios/";
constexpr const char* kGeneratedStage = "Stages/Scenarios/auto";
constexpr float kSecondsBeforeBattle = 2;
// In the plane's own frame: 5 above it and 15 behind.
constexpr Vec3 kFirstCameraOffset{0, 5, -15};
constexpr float kFirstCameraLookAhead = 100;

}  // namespace

void GM::Describe(Type<GM>& type) {
    type.Field("stageIdx", &GM::stageIdx);
    type.Field("input", &GM::input);
    type.Field("canvas", &GM::canvas);
    type.Field("canvasCounter", &GM::canvasCounter);
    type.Field("canvasBoss", &GM::canvasBoss);
    type.Field("canvasBehemoth", &GM::canvasBehemoth);
    type.Field("uiWaveSuccess", &GM::uiWaveSuccess);
    type.Field("camTr", &GM::camTr);
    type.Field("dmgFieldTr", &GM::dmgFieldTr);
    type.Field("camEffect", &GM::camEffect);
    type.Field("uiTxt_state", &GM::uiTxt_state);
    type.Field("txt_bossName", &GM::txt_bossName);
    type.Field("uiPause", &GM::uiPause);
    type.Field("uiLoading", &GM::uiLoading);
    type.Field("Countcanvas", &GM::Countcanvas);
    type.Field("moveToAreaP", &GM::moveToAreaP);
    type.Field("moveToDistance", &GM::moveToDistance);
    type.Field("counters", &GM::counters);
    // The cast picks the overload that takes a bool.
    type.Action("TogglePause", static_cast<void (GM::*)(bool)>(&GM::TogglePause));
    type.Action("ToLobby", &GM::ToLobby);
    type.Action("Restart", &GM::Restart);
    type.Action("NextStage", &GM::NextStage);
    type.Action("RespawnLocalFlight", &GM::RespawnLocalFlight);
    type.Action("OpenGameOver", &GM::OpenGameOver);
    type.Action("TestShow", &GM::TestShow);
    type.Action("TestStageClear", &GM::TestStageClear);
    type.Action("TestLocalUpgrade", &GM::TestLocalUpgrade);
    type.Check(&GM::CheckAsset);
}

void GM::CheckAsset(AssetCheck& check) const {
    // The checks below dereference these, so they cannot go on without them.
    if (!check.Require(canvas && uiPause && camTr, "the director lacks a part of the scene")) return;
    // Cut scenes switch the canvas off.
    check.Require(!uiPause->object().IsWithin(*canvas), "the pause panel must lie outside \"{}\"", canvas->name);
    // Inactive children are searched too, since a hidden screen would otherwise slip through.
    check.Require(!canvas->GetInChildren<UiResult>(Inactive::Included) &&
                      !canvas->GetInChildren<TutorialManager>(Inactive::Included),
                  "the result screen and the tutorials must lie outside \"{}\"", canvas->name);
}

void GM::OnCreate() {
    ins = this;
    UIShowReward::HoldBack(*this);
    // Leaving the app pauses the battle; coming back does not resume it.
    Device::Get().onBackground.Subscribe(*this, [this](bool isLeaving) {
        if (isLeaving) TogglePause(true);
    });
    AdController::OnAdPause.Subscribe(*this, &GM::TogglePauseNoAlert);
}

void GM::OnStart() {
    if (!uiLoading) uiLoading = UiLoading::ins;
    SetCanvas(true);
    uiLoading->Show(kLoadingStatus);
    // Time scale and step length are global, so what an earlier scene left behind is replaced
    // here.
    Time::SetTimeScale(1);
    Time::SetStepLength(kStepLength);
    startLv = User::ins->GetLv();
    // Half the distance on each axis: 300 gives a scale of 150.
    moveToAreaScale = Vec3{moveToDistance / 2};
    Run(Load());
}

// Looks for a stage in three places: one already in the scene, then one from the generator, then a
// stored template. The stored one is tried only if the generator found nothing without reporting a
// failure; a reported failure leads to GiveUp.
Routine GM::Load() {
    stage = World::Get().FindFirst<Stage>();
    if (!stage) {
        stageIdx = Statics::StageIdx;
        StageSerializer::ins->GenStage(stageIdx);
        // The generated stage is looked for a frame after the request.
        co_await NextFrame{};
        if (!StageSerializer::ins->hasFailed) stage = World::Get().FindFirst<Stage>();
        if (!StageSerializer::ins->hasFailed && !stage) stage = MakeStoredStage();
    }
    if (!stage) {
        GiveUp("there is no such stage to be had");
        co_return;
    }
    // Set before the display is told, so that code it calls can already reach the stage.
    Stage::ins = stage;
    UiHud::ins->OnStageLoaded(*stage);
    ShowModeExtras();
    co_await Seconds{kSecondsBeforeBattle};
    OnJoinedRoom();
}

// Index 7 looks for "Stages/Scenarios/007" and falls back to the "auto" template. A negative index
// or a template that cannot be loaded gives null, which Load turns into a return to the lobby.
Stage* GM::MakeStoredStage() {
    Statics::StageIdx = stageIdx;
    if (stageIdx < 0) return nullptr;
    try {
        const Object* original = Templates::Get().Find(kStoredStages + PaddedText(stageIdx, 3));
        if (!original) original = &Templates::Get().Load(kGeneratedStage);
        // Made inactive so that it already bears its index as a name when it wakes.
        Object& made = original->InstantiateInactive();
        made.name = std::to_string(stageIdx);
        made.SetActive(true);
        return made.Get<Stage>();
    } catch (const Error& error) {
        LogError("{}", error.what());
        return nullptr;
    }
}

// In a boss competition the damage field stays as the scene has it; in other modes it is on for
// BattleRoyal alone.
void GM::ShowModeExtras() {
    const bool isBattleRoyal = stage->gameMode == GameMode::BattleRoyal;
    if (dmgFieldTr && stage->gameMode != GameMode::BossCompetition) dmgFieldTr->SetActive(isBattleRoyal);
    if (uiTxt_state && isBattleRoyal) uiTxt_state->UpdateUi("접속중입니다.");
}

// A missing stage counts as a scenario, and so as having a player.
bool GM::modeHasPlayer() const {
    const GameMode mode = stage ? stage->gameMode : GameMode::Scenario;
    return mode != GameMode::BattleRoyal && mode != GameMode::BossCompetition;
}

void GM::OnJoinedRoom() {
    pT = -0.1F;
    isFeedingInput = true;
    // The player may have left during the wait before the battle, in which case no plane is made.
    if (modeHasPlayer() && !hasEnded()) SpawnLocalFlight(false);
}

// Replaces the current plane with a fresh copy of the first one the user has selected. Without a
// plane or a start zone the battle is given up. The new plane becomes lVehicle only a frame later,
// in HandOverPlane.
void GM::SpawnLocalFlight(bool isRespawn) {
    if (lVehicle) lVehicle->Remove();
    const auto& selected = User::ins->s.vehicleSs;
    const Vehicle* original = selected.empty() ? nullptr : selected.front()->p();
    if (!original) return GiveUp("the player has no plane");
    if (!stage || !stage->playerSpawnArea) return GiveUp("there is no zone for the player to start in");

    const PosRot start = stage->GetSpawnPosRot(Stage::VehicleType::Arial, "A", false);
    Vehicle* plane = original->object().Instantiate(start.pose()).Get<Vehicle>();
    // Set before the frame in which the plane sets itself up, so that it can already count as the
    // local one there.
    plane->isLocal = true;
    Run(HandOverPlane(plane, isRespawn));
}

// The plane sets itself up in the frame between.
Routine GM::HandOverPlane(Ref<Vehicle> plane, bool isRespawn) {
    co_await NextFrame{};
    // Assigned only now, so OnStep does not steer the new plane before it is set up.
    lVehicle = plane;
    plane->hpS->SetC(plane->hpS->m);

    const Pose pose = plane->object().pose();
    camTr->SetPosition(pose.position + pose.rotation * kFirstCameraOffset);
    camTr->LookAt(pose.position + pose.forward() * kFirstCameraLookAhead, pose.up());
    // The player may have paused during the frame between, so the sound follows the current state.
    ToggleSfx(!isPaused);
    // A respawn goes on with the running stage; calling Init again would start it a second time.
    if (isRespawn) co_return;
    stage->Init(stageIdx);
    LogInfo("the battle begins");
}

// Puts back the state, the camera, the canvas and the time before the new plane is made, as the
// end of a fight may have changed them. Stopping the camera routine keeps it from working against
// the camera placement in HandOverPlane.
void GM::RespawnLocalFlight() {
    state = State::Default;
    cameraRoutine.Stop();
    SetCanvas(true);
    Time::SetTimeScale(1);
    Time::SetStepLength(kStepLength);
    SpawnLocalFlight(true);
}

// A controller set in the scene goes before the one registered as ins. With neither, the plane
// still gets its step, with a zero direction.
void GM::OnStep() {
    if (!isFeedingInput || !lVehicle) return;
    const Ref<UiVirtualController> controller = input ? input : UiVirtualController::ins;
    lVehicle->OnInputUpdate(controller ? controller->move : Vec2{}, Time::stepLength());
}

void GM::ToLobby() {
    Leave(Exit::Lobby, isCleared);
}

// Passes false even after a win, so a restarted stage is not reported as cleared.
void GM::Restart() {
    Leave(Exit::Restart, false);
}

void GM::NextStage() {
    Leave(Exit::Next, true);
}

// Used where the battle cannot start: the reason goes to the log and the player to the lobby.
void GM::GiveUp(std::string_view reason) {
    LogError("stage {}: {}", stageIdx, reason);
    ToLobby();
}

// The scene is about to be replaced, so the outcome is left in User for the lobby to read. The
// three flags are written every time, and one of them at most is true, so nothing from an earlier
// battle remains. Loading comes last, once these are filled in.
void GM::Leave(Exit exit, bool wasCleared) {
    state = State::End;
    uiPause->Hide();
    uiLoading->Show(kLoadingStatus);

    User& user = *User::ins;
    user.stageSelectOnLeave = exit == Exit::Lobby;
    user.stageSelectOnRestart = exit == Exit::Restart;
    user.stageSelectOnNext = exit == Exit::Next;
    user.lastStageCleared = wasCleared;
    user.playedGameMode = Statics::GameMode;
    user.playedStageIdx = Statics::StageIdx;
    World::Get().LoadSceneAsync(kLobbyScene);
}

// Takes the same way as a real clear, with no cause given in the first argument.
void GM::TestStageClear() {
    OnStageClear(nullptr, lVehicle.get());
}

void GM::TestLocalUpgrade() {
    constexpr float kPlenty = 999999;
    if (!lVehicle) return;
    // Only the current value is raised; the maximum stays.
    lVehicle->hpS->c = kPlenty;
    lVehicle->spD->c = 80;

    // Only the first weapon on the primary button is upgraded.
    const auto guns = lVehicle->PartsOn(HudButton::Weapon0);
    if (guns.empty()) return;
    // The map is const, but the stats it points to can still be changed.
    const Stat::Map& stats = guns.front()->statSd;
    const std::pair<Stat::Type, float> upgrades[] = {{Stat::Type::Power, kPlenty},
                                                     {Stat::Type::MagSize, kPlenty},
                                                     {Stat::Type::Tracking, kPlenty},
                                                     {Stat::Type::MaxDist, 20000}};
    for (const auto& [kind, value] : upgrades) {
        // A gun may lack some of these stats, and at() would throw for a missing one.
        if (stats.contains(kind)) stats.at(kind)->c = value;
    }
}

}  // namespace vantoria
