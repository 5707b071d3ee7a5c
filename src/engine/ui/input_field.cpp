/*
 * Edits a text while the field has the focus, which a click gives and Return, Escape or a touch
 * elsewhere takes away. OnUpdate handles Backspace, then typing, then the end of the edit. `text_`
 * holds what is settled and `composition` the syllable in progress; ShowText displays both, and
 * changes to `text_` go through SetText, which tells the listeners.
 */
#include "engine/ui/input_field.h"

#include "engine/core/utf8.h"
#include "engine/device/input.h"
#include "engine/scene/type.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace vantoria {
namespace {

constexpr float kCaretPeriod = 1;

// Drops the trailing bytes of a UTF-8 character and then its first byte, so "né" becomes "n" and
// not a broken string.
void DropLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Inherit<Selectable>();
    type.Field("label", &InputField::label);
    type.Field("placeholder", &InputField::placeholder);
    type.Field("caret", &InputField::caret);
    type.Field("characterLimit", &InputField::characterLimit);
    type.Field("onValueChanged", &InputField::onValueChanged);
    type.Field("onEndEdit", &InputField::onEndEdit);
}

void InputField::SetText(std::string text) {
    if (characterLimit > 0) text = FirstCharacters(text, characterLimit);
    if (text == text_) return;
    text_ = text;
    ShowText();
    onValueChanged.Invoke(text);
}

void InputField::OnPointerClick(const PointerEvent&) {
    // A second click must not overwrite the text that Escape brings back.
    if (isFocused) return;
    isFocused = true;
    textBeforeEdit = text_;
    Input::Get().wantsText = true;
}

void InputField::OnUpdate() {
    if (!isFocused) return;
    const Input& input = Input::Get();
    // While a syllable is being composed, these keys belong to the system's input method.
    const bool wasComposing = !composition.empty();
    // `wasComposing` tells of the last frame, so the Backspace that empties a composition does not
    // also shorten the text.
    if (!wasComposing && input.IsKeyTyped("Backspace")) {
        std::string shorter = text_;
        DropLastCharacter(shorter);
        SetText(shorter);
    }
    TakeTyping();
    if (input.IsKeyDown("Escape")) {
        DropFocus();
        SetText(textBeforeEdit);
    } else if (input.IsKeyDown("Return") || WasTouchedElsewhere()) {
        EndEdit();
    }
}

void InputField::TakeTyping() {
    const Input& input = Input::Get();
    composition = input.composition();
    if (!input.typedText().empty()) {
        std::string typed = input.typedText();
        // Compared as unsigned, since bytes above 127 in UTF-8 characters could otherwise count as
        // negative and be erased.
        std::erase_if(typed, [](unsigned char byte) { return byte < ' '; });
        SetText(text_ + typed);
    }
    ShowText();
}

bool InputField::WasTouchedElsewhere() const {
    return std::ranges::any_of(Input::Get().touches(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && UiSystem::Get().pointers().PressableAt(touch.position) != &object();
    });
}

// A syllable that is still being composed counts as typed.
void InputField::EndEdit() {
    // Joined before DropFocus clears the composition.
    const std::string whole = text_ + composition;
    DropFocus();
    SetText(whole);
    // Read back because SetText may have shortened it to the limit, and copied because a listener
    // may change `text_`.
    const std::string ended = text_;
    onEndEdit.Invoke(ended);
    editEnded.Raise(ended);
}

void InputField::DropFocus() {
    if (!isFocused) return;
    isFocused = false;
    composition.clear();
    Input::Get().wantsText = false;
    Input::Get().ReportComposition("");
    ShowText();
}

void InputField::ShowText() {
    label->SetText(text_ + composition);
    placeholder->SetActive(!isFocused && text_.empty());
    // On for the first half of each second: at 7.2 it shows, at 7.7 it does not.
    caret->SetEnabled(isFocused && std::fmod(Time::unscaledTime(), kCaretPeriod) < kCaretPeriod / 2);
}

}  // namespace vantoria
