/*
 * Plays a dialogue line by line in one box. Show stores the step and its callback, SetDialogue
 * finds a line by its id, and PlayLine fades it in, types it, waits and fades it out, which leads
 * to the next line. A tap takes the same way through NextDialogue. Each end, natural, skipped or
 * failed, goes through EndDialogue, which hides the box and calls back.
 */
#include "battle/story/ui_character_dialogue.h"

#include "data/db.h"
#include "engine/assets/localization.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/scene/type.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/sound/audio_manager.h"

namespace vantoria {
namespace {

constexpr float kLineDelay = 0.2F, kReadingSeconds = 3;
constexpr float kFadeSeconds = 0.1F;
constexpr float kSecondsPerCharacter = 0.02F;

float TypingSeconds(std::string_view utf8) {
    // Counts characters, not bytes, so that text in any script is typed at one speed: 50
    // characters take a second.
    return kSecondsPerCharacter * static_cast<float>(CharacterCount(utf8));
}

}  // namespace

void UiCharacterDialogue::Describe(Type<UiCharacterDialogue>& type) {
    type.Field("root", &UiCharacterDialogue::root);
    type.Field("cg", &UiCharacterDialogue::cg);
    type.Field("localizeName", &UiCharacterDialogue::localizeName);
    type.Field("txtMsg", &UiCharacterDialogue::txtMsg);
    type.Field("imgPeople", &UiCharacterDialogue::imgPeople);
    type.Action("NextDialogue", &UiCharacterDialogue::NextDialogue);
    type.Action("OnClickSkip", &UiCharacterDialogue::OnClickSkip);
}

void UiCharacterDialogue::OnCreate() {
    ins = this;
    Hide();
}

void UiCharacterDialogue::Show(const Balance::DialogueStep& newStep, std::function<void()> newCallback) {
    step = newStep;
    callback = std::move(newCallback);
    // Must come before the test for an empty step, since EndDialogue returns at once while isEnd
    // is set. An empty step thus calls back straight away.
    isEnd = false;
    if (step.dialogueIds.empty()) return EndDialogue();
    Show();
    StartDialogue();
}

// The box goes first, as the callback may open it again.
void UiCharacterDialogue::Hide() {
    root->SetActive(false);
    // Emptied before the call, so that a callback set during it is kept.
    if (const auto call = std::exchange(callback, {})) call();
}

void UiCharacterDialogue::StartDialogue() {
    isEnd = false;
    SetDialogue(0, kLineDelay, kReadingSeconds);
}

void UiCharacterDialogue::SetDialogue(int index, float startDelay, float endDelay) {
    Blank();
    stepIdx = index;
    const auto& rows = Balance::ins->dialogueBalances;
    const auto line = std::ranges::find(rows, step.dialogueIds.at(index), &Balance::DialogueBalance::id);
    if (line == rows.end()) {
        LogError("there is no dialogue line {}", step.dialogueIds[index]);
        // Ending here still runs the callback, so whoever waits for the dialogue is not left
        // hanging.
        return EndDialogue();
    }
    Run(PlayLine(*line, startDelay, endDelay));
}

void UiCharacterDialogue::Blank() {
    // Stops the old line's routine and its fade, either of which could otherwise move the new line
    // on too early.
    StopRoutines();
    KillTweens(cg->object());
    KillTweens(txtMsg->object());
    cg->alpha = 0;
    txtMsg->SetText("");
}

// The line is taken by value, as a routine lives on after its caller's references may have gone.
Routine UiCharacterDialogue::PlayLine(Balance::DialogueBalance line, float startDelay, float endDelay) {
    // Taps are ignored during the delay and the fade-in, 0.3 seconds with the usual values. From
    // then on a tap cuts the line short.
    isLock = true;
    AudioManager::ins->ShowDialogue();
    imgPeople->sprite = DB::ins->GetPeopleIcon(line.img);
    localizeName->SetTerm(line.name);
    co_await Seconds{startDelay};
    TweenFade(*cg, 1, kFadeSeconds);
    co_await Seconds{kFadeSeconds};

    isLock = false;
    const std::string& message = Translate(line.msg);
    const float typing = TypingSeconds(message);
    // Non-breaking spaces keep the text from wrapping at a space. One character replaces one, so
    // the typing time still fits.
    TweenText(*txtMsg, ReplaceAll(message, " ", "\u00A0"), typing).Eased(Ease::Linear);
    // A line of 40 characters types for 0.8 seconds and starts to fade 3.8 seconds after its first
    // character.
    co_await Seconds{typing + endDelay};
    TweenFade(*cg, 0, kFadeSeconds).OnComplete([this] { NextDialogue(); });
}

void UiCharacterDialogue::NextDialogue() {
    if (isLock || isEnd) return;
    if (stepIdx + 1 >= std::ssize(step.dialogueIds)) return EndDialogue();
    SetDialogue(stepIdx + 1, kLineDelay, kReadingSeconds);
}

void UiCharacterDialogue::EndDialogue() {
    // Lets the callback run once only, even if a skip follows the natural end.
    if (std::exchange(isEnd, true)) return;
    Blank();
    Hide();
}

}  // namespace vantoria
