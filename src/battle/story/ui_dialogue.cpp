/*
 * Shows a caption that types itself, fades out and then calls back. The whole course is set up in
 * Show as delayed tweens, and the end of the fade triggers End.
 */
#include "battle/story/ui_dialogue.h"

#include "engine/scene/type.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace vantoria {

void UiDialogue::Describe(Type<UiDialogue>& type) {
    type.Field("root", &UiDialogue::root);
    type.Field("cg", &UiDialogue::cg);
    type.Field("txtDescription", &UiDialogue::txtDescription);
}

void UiDialogue::OnCreate() {
    ins = this;
    Hide();
}

void UiDialogue::Show(std::vector<std::string> descriptions, std::function<void()> newCallback) {
    constexpr float kTypingDelay = 1, kTypingSeconds = 1, kFadeDelay = 3, kFadeSeconds = 1;
    callback = std::move(newCallback);
    // An earlier caption's fade would otherwise complete during this one and close it early.
    KillTweens(cg->object());
    KillTweens(txtDescription->object());
    cg->alpha = 1;
    txtDescription->SetText("");
    Show();
    if (!descriptions.empty()) TweenText(*txtDescription, descriptions.front(), kTypingSeconds).Delay(kTypingDelay);
    // Typing runs from 1 to 2 seconds and the fade from 3 to 4. With no descriptions the fade
    // still runs, so the callback still comes.
    TweenFade(*cg, 0, kFadeSeconds).Delay(kFadeDelay).Eased(Ease::InQuart).OnComplete([this] { End(); });
}

void UiDialogue::End() {
    Hide();
    // The box is already hidden and the slot empty, so the callback may show another caption.
    if (const auto call = std::exchange(callback, {})) call();
}

}  // namespace vantoria
