/*
 * Passes presses and clicks on to the data's bindings first and then to subscribers in code. The
 * button is listed with the interface's pointers while it is enabled. Selectable keeps the pressed
 * state, and the handlers compare it around the base call to merge several fingers into one press.
 */
#include "engine/ui/button.h"

#include "engine/device/input.h"
#include "engine/scene/type.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_system.h"

namespace vantoria {

void Button::Describe(Type<Button>& type) {
    type.Inherit<Selectable>();
    type.Field("onClick", &Button::onClick);
    type.Field("onPress", &Button::onPress);
    type.Field("key", &Button::key);
    type.Field("countsEveryTap", &Button::countsEveryTap);
    type.Check(&Button::CheckAsset);
}

void Button::CheckAsset(AssetCheck& check) const {
    // An empty key means that the button has none, which is valid.
    check.Require(key.empty() || Input::IsKeyName(key), "there is no key \"{}\"", key);
}

void Button::OnEnable() {
    UiSystem::Get().pointers().Add(*this);
}

void Button::OnDisable() {
    UiSystem::Get().pointers().Remove(*this);
}

void Button::OnPointerDown(const PointerEvent& event) {
    // Has to be read before the base call, which may change it; a second finger finds it true and
    // reports nothing.
    const bool wasPressed = isPressed();
    Selectable::OnPointerDown(event);
    if (wasPressed) return;
    onPress.Invoke(true);
    pressed.Raise(true);
}

void Button::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    if (isPressed()) return;
    onPress.Invoke(false);
    pressed.Raise(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    onClick.Invoke();
    clicked.Raise();
}

}  // namespace vantoria
