/*
 * Translates a localization term and hands the text to the popup or toast manager; callers pass
 * the term, not the text that the player is to read.
 */
#include "services/notices.h"

#include "engine/assets/localization.h"
#include "foundation/widgets/ui_popup.h"
#include "foundation/widgets/ui_sequential.h"

namespace vantoria {

void ShowAlertOf(std::string_view term) {
    if (!UiPopupManager::ins) return;
    UiPopup::Data alert;
    alert.desc = Translate(term);
    UiPopupManager::ins->ShowPopup(UiPopupManager::Type::Alert, std::move(alert));
}

void ShowToastOf(std::string_view term) {
    if (UISequentialManager::ins) UISequentialManager::ins->Show(UISequentialManager::Type::Toast, Translate(term));
}

}  // namespace vantoria
