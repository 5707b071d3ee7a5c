/*
 * Shows, flashes and blinks text and images in two ways. Show, ShowBlink and Blink start a routine
 * that runs by itself and switches the object off when it ends, while the UpdateUiBlink calls move
 * a blink on by the time that their caller passes in. New text given through UpdateUi first stops
 * the routine held in co, so that an earlier show cannot end the new one.
 */
#include "foundation/widgets/ui_text.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vantoria {
namespace {

constexpr float kBlinkStep = 0.1F;
constexpr float kFastBlinkOnTime = 0.25F;
constexpr float kFastBlinkCycle = 0.3F;

}  // namespace

void SteppedBlink::Step(Graphic& graphic, float dt) {
    t_blink += dt;
    // The remainder gives the place within the current second: 1.3 leaves 0.3 and is on, 1.7
    // leaves 0.7 and is off.
    graphic.SetEnabled(std::fmod(t_blink, 1.0F) <= 0.5F);
}

void SteppedBlink::Step(Graphic& graphic, float dt, AudioSource& source, const AudioClip& clip) {
    Step(graphic, dt);
    // Only a change from off to on plays the clip. isOnLast starts as false, so the very first
    // step that is on plays it too.
    if (graphic.enabled() && !isOnLast) source.PlayOneShot(clip);
    isOnLast = graphic.enabled();
}

Text& UiText::txt() const {
    return *Ref<Text>(object().GetInChildren<Text>(Inactive::Included));
}

void UiText::Show(std::string_view text, Color color, float totalTime, float onTime, float offTime) {
    UpdateUi(text, color);
    // Flash wants the length of the whole cycle, so 0.5 on and 0.2 off go in as 0.5 and 0.7.
    co = Run(Flash(totalTime, onTime, onTime + offTime));
}

void UiText::ShowBlink(std::string_view text, Color color, float duration) {
    UpdateUi(text, color);
    // The routine outlives this call, so it gets its own copy of the text.
    co = Run(BlinkInSteps(std::string(text), duration));
}

void UiText::Blink(float duration) {
    // A flash that is still running is left alone: a second call neither restarts nor lengthens
    // it.
    if (!isOnBlink()) cor_blink = Run(Flash(duration, kFastBlinkOnTime, kFastBlinkCycle));
}

void UiText::Hide() {
    cor_blink.Stop();
    object().SetActive(false);
}

void UiText::UpdateUi(std::string_view text) {
    object().SetActive(true);
    co.Stop();
    // The stopped routine may have left the text in its off phase.
    txt().SetEnabled(true);
    txt().SetText(text);
}

void UiText::UpdateUi(std::string_view text, Color color) {
    UpdateUi(text);
    txt().color = color;
}

void UiText::UpdateUiBlink(float dt) {
    blink.Step(txt(), dt);
}

void UiText::UpdateUiBlink(std::string_view text, float dt) {
    object().SetActive(true);
    txt().SetText(text);
    blink.Step(txt(), dt);
}

void UiText::UpdateUiBlink(std::string_view text, float dt, AudioSource& source, const AudioClip& clip) {
    object().SetActive(true);
    txt().SetText(text);
    blink.Step(txt(), dt, source, clip);
}

Routine UiText::Flash(float totalTime, float onTime, float cycleTime) {
    float cycle = 0, total = 0;
    while (true) {
        cycle += Time::unscaledDeltaTime();
        total += Time::unscaledDeltaTime();
        txt().SetEnabled(cycle < onTime);
        // The time past the end of the cycle is dropped, so a cycle can last up to a frame longer
        // than asked.
        if (cycle > cycleTime) cycle = 0;
        if (total > totalTime) break;
        co_await NextFrame{};
    }
    object().SetActive(false);
}

Routine UiText::BlinkInSteps(std::string text, float duration) {
    // A duration of 0.25 takes three steps, at 0.25, 0.15 and 0.05, and so lasts about 0.3
    // seconds. Zero or less only switches the object off.
    for (float remaining = duration; remaining > 0; remaining -= kBlinkStep) {
        UpdateUiBlink(text, kBlinkStep);
        co_await Seconds{kBlinkStep};
    }
    object().SetActive(false);
}

Image& UiImage::img() const {
    return *Ref<Image>(object().GetInChildren<Image>(Inactive::Included));
}

void UiImage::UpdateUiBlink(float dt) {
    object().SetActive(true);
    blink.Step(img(), dt);
}

void UiImage::UpdateUiBlink(float dt, AudioSource& source, const AudioClip& clip) {
    object().SetActive(true);
    blink.Step(img(), dt, source, clip);
}

}  // namespace vantoria
