// The director's turns with the camera: a boss's entrance, and the last seconds of a stage.
#include "battle/director/gm.h"
#include "battle/result/ui_result.h"
#include "battle/stage/stage.h"
#include "battle/story/ui_character_dialogue.h"
#include "battle/story/ui_dialogue.h"
#include "combat/flight/flight.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "foundation/widgets/ui_alert_text.h"

namespace vantoria {
namespace {

// A portrait's progress runs to 2: the camera has arrived at 1, and stays for as long again.
constexpr float kPortraitEnd = 2;
// Progress per real second: at 0.3 a boss's portrait lasts 2 / 0.3, about 6.7 seconds, and the
// name appears after about 1.7. At 0.5 a focus lasts 4 seconds.
constexpr float kBossNameAppears = 0.5F;
constexpr float kBossPace = 0.3F;
constexpr float kFocusPace = 0.5F;
// Both in radii of the actor, along its own axes.
constexpr Vec3 kPortraitOffset{-10, 3, 18};
constexpr Vec3 kWreckOffset{-7, 2.5F, 20};

// From that far off only a long lens fills the picture. The chase camera widens it again by itself.
constexpr float kPortraitFieldOfView = 10;
constexpr float kZoomPerSecond = 1.2F;

constexpr float kEndingSeconds = 4;
constexpr float kWreckApproachPerSecond = 0.02F;

// Scaling by the radius frames small and large actors alike: with a radius of 2, the offset {-10,
// 3, 18} becomes {-20, 6, 36} along the actor's axes.
Vec3 PointBeside(const Actor& actor, Vec3 offset) {
    return actor.tr().position() + actor.tr().rotation() * offset * actor.radius;
}

}  // namespace

void GM::OnSpawnBoss(Actor& boss, std::function<void()> callback) {
    // The class's own Restart() hides the inherited one, so the call has to name Component.
    if (!hasEnded()) Component::Restart(cameraRoutine, IntroduceBoss(boss, std::move(callback)));
}

Routine GM::IntroduceBoss(Ref<Actor> boss, std::function<void()> callback) {
    SetCanvas(false);
    txt_bossName->SetText(JLang::ToStr(boss->fullName));
    SetTimeScale(0);
    // Runs on unscaled time, since the clock stands at 0. If the boss goes away the loop ends
    // early, and the lines below still give back the clock and the canvas and call the callback.
    for (float t = 0; t < kPortraitEnd && boss;) {
        // Unscaled time passes in a pause too, so the portrait has to be held explicitly.
        if (!isPaused) {
            if (t > kBossNameAppears) canvasBoss->SetActive(true);
            t += kBossPace * Time::unscaledDeltaTime();
            MoveCameraInFrontOf(*boss, t);
        }
        co_await NextFrame{};
    }
    SetTimeScale(1);
    SetCanvas(true);
    canvasBoss->SetActive(false);
    if (callback) callback();
}

void GM::OnTargetFocus(Actor& actor) {
    // Not kept in cameraRoutine, so stopping that one at the end of the stage does not stop this.
    if (!hasEnded()) Run(FocusOn(actor));
}

Routine GM::FocusOn(Ref<Actor> actor) {
    SetCanvas(false);
    SetTimeScale(0);
    for (float t = 0; t < kPortraitEnd && actor;) {
        t += kFocusPace * Time::unscaledDeltaTime();
        MoveCameraInFrontOf(*actor, t);
        co_await NextFrame{};
        // Without this check the routine would go on moving the camera after the end, and then
        // switch the canvas back on.
        if (hasEnded()) co_return;
    }
    SetTimeScale(1);
    SetCanvas(true);
}

void GM::MoveCameraInFrontOf(const Actor& actor, float blend) {
    // Each frame blends from where the camera is now, not from where it began, so the moves add
    // up. The position comes first because the rotation is worked out from it.
    camTr->SetPosition(Lerp(camTr->position(), PointBeside(actor, kPortraitOffset), blend));
    camTr->SetRotation(Lerp(camTr->rotation(), LookRotation(actor.tr().position() - camTr->position()), blend));
    Camera& lens = *camTr->GetInChildren<Camera>();
    lens.fieldOfView = Lerp(lens.fieldOfView, kPortraitFieldOfView, kZoomPerSecond * Time::unscaledDeltaTime());
}

void GM::OnStageClear(Stage*, Actor* destroyed) {
    if (hasEnded()) return;
    // No actor at all counts as a win.
    const bool isLost = destroyed && destroyed->isLocal;
    // Has to come before the ending is started, because it stops whatever cameraRoutine holds.
    SettleOutcome(!isLost);
    if (isLost) {
        if (auto* plane = dynamic_cast<Flight*>(destroyed)) plane->useCam = false;
        LogInfo("the wreck's radius: {}", destroyed->radius);
        SetCanvas(false);
        Time::SetStepLength(kSlowStepLength);
    }
    Component::Restart(cameraRoutine, WatchEnding(isLost ? destroyed : nullptr));
}

void GM::OnTimeout() {
    if (hasEnded()) return;
    SettleOutcome(false);
    ShowResult();
}

void GM::SettleOutcome(bool cleared) {
    // From here on TogglePause and SetTimeScale do nothing. Clearing isPaused also keeps
    // OnLateUpdate from stopping the clock again.
    state = State::End;
    isCleared = cleared;
    isPaused = false;
    cameraRoutine.Stop();
    uiPause->Hide();
    uiWaveSuccess->SetActive(false);
    // An introduction stopped halfway never reaches its own last lines, so the boss's name is
    // taken down here.
    canvasBoss->SetActive(false);
    if (stage) stage->OnEnded();
}

Routine GM::WatchEnding(Ref<Actor> wreck) {
    // The goal is fixed once, while the view follows the wreck as it moves. The blend grows only
    // to 4 * 0.02 = 0.08 a frame, a slow approach. After a win there is no wreck, and the loop
    // just waits out its four seconds.
    const Vec3 goal = wreck ? PointBeside(*wreck, kWreckOffset) : Vec3{};
    for (float t = Time::unscaledDeltaTime(); t <= kEndingSeconds; t += Time::unscaledDeltaTime()) {
        if (wreck) {
            camTr->SetPosition(Lerp(camTr->position(), goal, t * kWreckApproachPerSecond));
            camTr->LookAt(wreck->tr().drawnPose().position);
        }
        co_await NextFrame{};
    }
    ShowResult();
}

void GM::ShowResult() {
    if (!stage || UiResult::ins->isShown) return;
    // Goes to Time directly, since the director's SetTimeScale does nothing once the battle has
    // ended.
    Time::SetTimeScale(0);
    SetCanvas(false);
    if (stage->_Cinema) stage->_Cinema->SetActive(false);
    // With the clock stopped, these would stand behind the result in mid-sentence.
    if (UiDialogue::ins) UiDialogue::ins->Hide();
    if (UiCharacterDialogue::ins) UiCharacterDialogue::ins->EndDialogue();
    UiResult::ins->Init(*stage, isCleared);
    UiResult::ins->Show();
}

}  // namespace vantoria
