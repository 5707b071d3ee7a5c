/*
 * Drives the small readouts: the hit flash, the score notice, the wave banner, the wave panel and
 * the frame rate. Most just write a text when called and switch their root on or off. The flash
 * runs as a routine over several frames, the banner waits on a delayed call, and the frame rate
 * gathers its own samples each frame.
 */
#include "battle/hud/readouts.h"

#include "battle/hud/hud_texts.h"
#include "data/balance.h"
#include "engine/assets/localization.h"
#include "engine/audio/audio_source.h"
#include "engine/core/number_text.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "foundation/jmethod.h"
#include "foundation/sound/audio_manager.h"

namespace vantoria {
namespace {

void ShowWave(Text& text, int wave) {
    text.capitals = true;
    text.SetText(Translate("F1_Wave", wave));
}

// An id that isn't in the list shows as 0, so the text never keeps an old amount.
void ShowQuantity(Text& text, std::span<const Rewardable::Q> rQs, std::string_view id) {
    const auto found = std::ranges::find(rQs, id, &Rewardable::Q::id);
    text.SetText(AmountText(found == rQs.end() ? 0 : found->q()));
}

}  // namespace

void UiBuffOverlay::Describe(Type<UiBuffOverlay>& type) {
    type.Field("img", &UiBuffOverlay::img);
}

void UiBuffOverlay::ApplyDmgEffect() {
    if (AudioSource* thud = object().Get<AudioSource>()) thud->Play();
    // A hit during a flash starts it again at full strength instead of running a second fade
    // beside it.
    Restart(cor, IEnum_applyDmgEffect());
}

Routine UiBuffOverlay::IEnum_applyDmgEffect() {
    constexpr float kFadePerSecond = 2.5F;
    img->SetEnabled(true);
    // Falls by 2.5 a second, so the flash lasts 0.4 seconds at any frame rate.
    for (img->opacity = 1; img->opacity > 0; img->opacity -= kFadePerSecond * Time::deltaTime()) co_await NextFrame{};
    img->SetEnabled(false);
}

// The flash's routine ends with the display, so it cannot put the flash out itself.
void UiBuffOverlay::OnDisable() {
    img->SetEnabled(false);
}

void GetScore::Describe(Type<GetScore>& type) {
    type.Field("root", &GetScore::root);
    type.Field("txtScore", &GetScore::txtScore);
}

void GetScore::Get(int score) {
    // Off and on again, so that a score arriving while the last one still shows also appears
    // afresh.
    root->SetActive(false);
    txtScore->SetText("DESTROY +" + AmountText(score));
    root->SetActive(true);
}

void UIWave::Describe(Type<UIWave>& type) {
    type.Field("root", &UIWave::root);
    type.Field("txtWave", &UIWave::txtWave);
}

void UIWave::Show(int wave) {
    root->SetActive(false);
    ShowWave(*txtWave, wave);
    // The text is already set while the banner is hidden; dialogue and banner follow together a
    // second later.
    DelayedCall(object(), 1, [this] {
        AudioManager::ins->ShowDialogue();
        root->SetActive(true);
    });
}

void UIWaveInfo::Describe(Type<UIWaveInfo>& type) {
    type.Field("root", &UIWaveInfo::root);
    type.Field("txtWave", &UIWaveInfo::txtWave);
    type.Field("txtNextStepTime", &UIWaveInfo::txtNextStepTime);
    type.Field("txtRuby", &UIWaveInfo::txtRuby);
    type.Field("txtGold", &UIWaveInfo::txtGold);
}

void UIWaveInfo::OnCreate() {
    Hide();
    NextStepTime(0);
}

void UIWaveInfo::Wave(int wave) {
    ShowWave(*txtWave, wave);
}

void UIWaveInfo::NextStepTime(int time) {
    // Callers may pass the time every frame, as the text is rebuilt only when the second changes.
    // shownTime starts empty, so even the first 0 is written, as "-".
    if (std::exchange(shownTime, time) == time) return;
    txtNextStepTime->SetText(time <= 0 ? "-" : Translate("F1_WaveAppear", JMethod::MMSS(std::chrono::seconds(time))));
}

void UIWaveInfo::UpdateReward(std::span<const Rewardable::Q> rQs) {
    ShowQuantity(*txtRuby, rQs, Balance::ID_RUBY);
    ShowQuantity(*txtGold, rQs, Balance::ID_GOLD);
}

void UiFramePerSecond::Describe(Type<UiFramePerSecond>& type) {
    type.Field("lb_fps", &UiFramePerSecond::lb_fps);
    type.Field("updateInterval", &UiFramePerSecond::updateInterval);
}

void UiFramePerSecond::OnUpdate() {
    const float dt = Time::deltaTime();
    // Time can stand still, and the division below needs a step above zero.
    if (dt <= 0) return;
    timeleft -= dt;
    // The time scale cancels out slow motion: at 0.5, a step of 0.01 is 0.5 / 0.01 = 50 frames a
    // second.
    accum += Time::timeScale() / dt;
    ++frames;
    if (timeleft > 0) return;
    lb_fps->SetText(FixedText(accum / static_cast<float>(frames), 2));
    accum = 0;
    frames = 0;
    // timeleft starts at 0, so the first frame writes a value straight away; after that the mean
    // covers one interval.
    timeleft = updateInterval;
}

}  // namespace vantoria
