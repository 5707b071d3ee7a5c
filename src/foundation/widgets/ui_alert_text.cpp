/*
 * Shows and hides a message panel and passes a quit request on to GameManager. The message is set
 * before the panel is switched on and Init runs last, so a subclass that overrides Init can still
 * replace the text.
 */
#include "foundation/widgets/ui_alert_text.h"

#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "foundation/game_manager.h"

namespace vantoria {

void UIAlertText::Describe(Type<UIAlertText>& type) {
    type.Field("root", &UIAlertText::root);
    type.Field("txtMsg", &UIAlertText::txtMsg);
    // Show is overloaded, so the cast picks the one without a parameter.
    type.Action("Show", static_cast<void (UIAlertText::*)()>(&UIAlertText::Show));
    type.Action("Hide", &UIAlertText::Hide);
    type.Action("GameQuit", &UIAlertText::GameQuit);
}

void UIAlertText::Show() {
    root->SetActive(true);
    Init();
}

void UIAlertText::Show(std::string_view message) {
    txtMsg->SetText(message);
    Show();
}

void UIAlertText::GameQuit() {
    GameManager::Instance->GameQuit();
}

}  // namespace vantoria
