#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace vantoria {

class Graphic;
class Text;

// One line that the player types. Editing starts with a click, and ends with Return or a touch somewhere else; the
// back key ends it too, and puts back what was there.
class InputField final : public Selectable {
public:
    Ref<Text> label;
    Ref<Object> placeholder;  // Shown while there is no text.
    Ref<Graphic> caret;
    int characterLimit = 0;  // None when 0.
    Binding onValueChanged;
    Binding onEndEdit;
    Event<const std::string&> editEnded;

    static void Describe(Type<InputField>& type);

    const std::string& text() const { return text_; }
    // Tells the listeners when it is a change. They may set it again.
    void SetText(std::string text);

    float onAmount() const override { return isFocused; }
    const Binding& binding() const override { return onEndEdit; }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override { ShowText(); }
    void OnUpdate() override;
    void OnDisable() override { DropFocus(); }

    void TakeTyping();
    bool WasTouchedElsewhere() const;
    void EndEdit();
    void DropFocus();
    void ShowText();

    std::string text_, textBeforeEdit, composition;
    bool isFocused = false;
};

}  // namespace vantoria
