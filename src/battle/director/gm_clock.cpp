// What holds a battle up: the pause, the count-down and the break between two waves.
#include "battle/director/gm.h"
#include "battle/hud/ui_hud.h"
#include "data/user.h"
#include "data/widgets/reward_icon_ui.h"
#include "engine/audio/audio.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/uni_info.h"
#include "foundation/vantoria_event.h"
#include "foundation/widgets/ui_alert_text.h"

namespace vantoria {
namespace {

// A tenth of the pace with a tenth of kStepLength leaves the physics at 0.1 / 0.002 = 50 steps per
// real second, as many as at full speed.
constexpr float kWaveBreakTimeScale = 0.1F;
constexpr float kWaveBreakStepLength = 0.002F;

// Whatever was to happen for an earlier wave no longer does.
void ReplaceListener(Object& button, const Tracked& owner, std::function<void()> listener) {
    Event<>& clicked = button.Get<Button>()->clicked;
    clicked.Clear();
    clicked.Subscribe(owner, std::move(listener));
}

}  // namespace

void GM::TogglePause(bool pauses, bool showAlert) {
    // A second pause in a row would store the 0 that the first one set, and the scale to resume to
    // would be lost.
    if (hasEnded() || isPaused == pauses) return;
    isPaused = pauses;
    // Without a player the flag changes but the clock runs on, which is why SetTimeScale and
    // OnLateUpdate ask for the mode as well.
    if (!modeHasPlayer()) return;

    if (isPaused) {
        tmpTimeScale = Time::timeScale();
        Time::SetTimeScale(0);
        if (showAlert) uiPause->Show();
    } else {
        // Whoever slowed the clock sets it going again, except a cinematic: that needs the clock to get to its end.
        const bool isInCinematic = stage && stage->_Cinema && stage->_Cinema->isActive();
        // A pause during the wave break stored 0.1, so the clock comes back at 0 and stands until
        // the continue button sets it to 1. A cinematic gets its exact scale back.
        const float rounded = tmpTimeScale < 1 ? 0 : 1;
        Time::SetTimeScale(isInCinematic ? tmpTimeScale : rounded);
        uiPause->Hide();
    }
    ToggleSfx(!isPaused);
}

void GM::SetTimeScale(float scale) {
    if (hasEnded()) return;
    if (isPaused && modeHasPlayer()) {
        tmpTimeScale = scale;
    } else {
        Time::SetTimeScale(scale);
    }
}

// Something that ends behind the pause panel and starts the clock has only started it for after the pause.
void GM::OnLateUpdate() {
    // In a pause SetTimeScale writes only tmpTimeScale, so a clock that runs here was set through
    // Time directly, as the stop button below does.
    if (!isPaused || !modeHasPlayer() || Time::timeScale() == 0) return;
    tmpTimeScale = Time::timeScale();
    Time::SetTimeScale(0);
}

void GM::ToggleSfx(bool isOn) {
    Audio::Get().PauseSources(!isOn);
}

void GM::StartCount() {
    Run(CountDown());
}

Routine GM::CountDown() {
    SetCanvas(false);
    SetCounterCanvas(true);
    // Digits lit by an earlier count would otherwise show from the start.
    for (const Ref<Object>& digit : counters) digit->SetActive(false);
    co_await Seconds{1};
    // One second of nothing, then one for each digit from the last to the first: three digits take
    // four seconds.
    for (size_t left = counters.size(); left > 0; --left) {
        if (AudioManager::ins) AudioManager::ins->CountDown();
        counters[left - 1]->SetActive(true);
        co_await Seconds{1};
    }
    SetCounterCanvas(false);
    // The battle may end during the waits. The canvas then has to stay off, and nobody is told
    // that the count is over.
    if (hasEnded()) co_return;
    SetCanvas(true);
    VantoriaEvent::EndCount();
}

void GM::AddTime(float time) {
    stage->AddTime(time);
    UiHud::ins->AddTime(time);
}

void GM::AddTimeAttackReward(const Rewardable::Q& rQ) {
    stage->AddBonusReward(rQ);
    UiHud::ins->GetReward(rQ);
    UiHud::ins->UpdateTimeAttackReward();
}

void GM::OnWaveSuccess(int waveIdx, const std::vector<Rewardable::Q>& rQs, std::function<void()> act_onClickContinue) {
    if (hasEnded()) return;
    // Granted before the player chooses, so stopping here keeps the rewards too.
    User::ins->ChangeRewardables(rQs);
    SetTimeScale(kWaveBreakTimeScale);
    Time::SetStepLength(kWaveBreakStepLength);
    uiWaveSuccess->SetActive(true);

    const Object& popup = *uiWaveSuccess->Find("img_popup");
    popup.Find("txt_title")->Get<Text>()->SetText(UniInfo::Title("웨이브 [v0] 성공", std::to_string(waveIdx + 1)));
    uiWaveSuccess->GetInChildren<RewardIconsUi>()->Init(rQs);
    // The scene binds this button to ToLobby as well.
    ReplaceListener(*popup.Find("btn_stop"), *this, [] {
        // Set through Time and not through the director, whose own method would only store the
        // scale in a pause and do nothing after the end.
        Time::SetTimeScale(1);
        LogInfo("로비로");
    });
    ReplaceListener(*popup.Find("btn_continue"), *this, [this, goOn = std::move(act_onClickContinue)] {
        // The clock, the step length and the popup are put back before the callback runs, so
        // whatever it slows or opens is not undone by these lines.
        SetTimeScale(1);
        Time::SetStepLength(kStepLength);
        uiWaveSuccess->SetActive(false);
        if (goOn) goOn();
    });
}

void GM::SetCanvas(bool isOn) {
    if (canvas) canvas->SetActive(isOn);
}

void GM::SetCounterCanvas(bool isOn) {
    canvasCounter->SetActive(isOn);
}

void GM::SetBehemothCanvas(bool isOn) {
    if (canvasBehemoth) canvasBehemoth->SetActive(isOn);
}

void GM::OpenGameOver() {
    constexpr int kGameOverChild = 4;
    if (!Countcanvas) return;
    // Needs at least five children: 0 to 3 go off, 4 comes on, and later ones stay as they are.
    for (int i = 0; i <= kGameOverChild; ++i) Countcanvas->child(i).SetActive(i == kGameOverChild);
    TweenColor(*Countcanvas->child(kGameOverChild).Get<Image>(), kWhite, 0.2F).Delay(0.3F);
}

}  // namespace vantoria
