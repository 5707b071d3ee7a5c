#pragma once

#include <functional>

#include "data/rewardable.h"

namespace vantoria {

class CamEffect;
class Stage;
class Text;
class UIAlertText;
class UiLoading;
class UiText;
class UiVirtualController;
class Vehicle;

// The director of a battle. It gets the stage ready, spawns and steers the player's plane, and owns whatever stops or
// slows the clock: the pause, the boss's introduction, the end of a wave and the end of the stage.
class GM : public Component {
public:
    enum class State { Default, End };

    static constexpr float kStepLength = 0.02F;
    // Shorter physics steps keep slow motion smooth.
    static constexpr float kSlowStepLength = 0.006F;

    static inline Ref<GM> ins;

    State state = State::Default;
    int stageIdx = 0;
    int startLv = 0;
    int actorViewId = 0;
    Ref<UiVirtualController> input;  // Left empty in the scene, it is the controller that is switched on.
    Ref<Object> canvas, canvasCounter, canvasBoss, canvasBehemoth;
    Ref<Object> uiWaveSuccess;
    Ref<Object> camTr;
    Ref<Object> dmgFieldTr;
    Ref<CamEffect> camEffect;
    Ref<UiText> uiTxt_state;
    Ref<Text> txt_bossName;
    Ref<UIAlertText> uiPause;
    Ref<UiLoading> uiLoading;  // Left empty, it is the one of the scene.
    Ref<Object> Countcanvas;
    Ref<Vehicle> lVehicle;  // The player's plane, from the frame after it is made.
    Ref<Stage> stage;
    float pT = 0;
    bool isCleared = false;
    bool isPaused = false;
    float tmpTimeScale = 1;  // The time scale behind the pause.
    bool killedWhale = false;
    Ref<Object> moveToAreaP;     // The marker at a waypoint.
    float moveToDistance = 100;  // A waypoint is reached within a third of this.
    Vec3 moveToAreaScale;
    std::vector<Ref<Object>> counters;  // The count-down's digits; the last shows first.

    static void Describe(Type<GM>& type);

    int MakeViewId() { return ++actorViewId; }
    bool hasEnded() const { return state == State::End; }

    void TogglePause(bool isPaused) { TogglePause(isPaused, true); }
    void TogglePause(bool isPaused, bool showAlert);
    void TogglePauseNoAlert(bool isPaused) { TogglePause(isPaused, false); }
    void ToggleSfx(bool isOn);
    // For whatever stops or slows a battle for a while. In a pause it sets what the battle resumes to, and after the
    // end it does nothing.
    void SetTimeScale(float scale);

    void ToLobby();
    void Restart();
    void NextStage();
    // For a battle that cannot be played: an error in the log, and back to the lobby.
    void GiveUp(std::string_view reason);

    void OnJoinedRoom();
    void OnJoinedLobby() { OnJoinedRoom(); }
    void SpawnLocalFlight(bool isRespawn);
    void RespawnLocalFlight();

    void OnSpawnBoss(Actor& boss, std::function<void()> callback = {});
    void OnTargetFocus(Actor& actor);
    // The stage is lost when `destroyed` is the player's plane, and won otherwise. The first outcome stands.
    void OnStageClear(Stage* stage, Actor* destroyed);
    // Lost at once, with no last look at the battle.
    void OnTimeout();
    // Grants the rewards, and waits in slow motion for the player to go on or stop.
    void OnWaveSuccess(int waveIdx, const std::vector<Rewardable::Q>& rQs, std::function<void()> act_onClickContinue);

    // Counts down, and then raises VantoriaEvent::OnEndCount.
    void StartCount();
    void AddTime(float time);
    void AddTimeAttackReward(const Rewardable::Q& rQ);

    void SetCanvas(bool isOn);
    void SetCounterCanvas(bool isOn);
    void SetBehemothCanvas(bool isOn);
    bool GetCountCanvasOpen() const { return Countcanvas && Countcanvas->activeSelf(); }
    Object* GetCountCanvas() const { return Countcanvas.get(); }
    void SetCountCanvas(bool) {}
    void OpenGameOver();

    // For developers.
    void TestShow() { OnStageClear(nullptr, nullptr); }
    void TestStageClear();
    void TestLocalUpgrade();

private:
    enum class Exit { Lobby, Restart, Next };

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnLateUpdate() override;
    void CheckAsset(AssetCheck& check) const;

    Routine Load();
    Stage* MakeStoredStage();
    void ShowModeExtras();
    Routine HandOverPlane(Ref<Vehicle> plane, bool isRespawn);
    bool modeHasPlayer() const;
    void Leave(Exit exit, bool wasCleared);

    Routine CountDown();
    Routine IntroduceBoss(Ref<Actor> boss, std::function<void()> callback);
    Routine FocusOn(Ref<Actor> actor);
    void MoveCameraInFrontOf(const Actor& actor, float blend);
    void SettleOutcome(bool cleared);
    Routine WatchEnding(Ref<Actor> wreck);
    void ShowResult();

    RoutineHandle cameraRoutine;
    bool isFeedingInput = false;
};

}  // namespace vantoria
