/*
 * Translates a term and shows it as an alert or a toast through the matching manager, or returns
 * quietly when that manager is null.
 */
#include "foundation/widgets/notices.h"

#include "engine/assets/localization.h"
#include "foundation/widgets/toast_stack.h"
#include "foundation/widgets/ui_popup.h"

namespace vantoria {

void ShowAlertOf(std::string_view term, std::function<void()> onOk) {
    if (!UiPopupManager::ins) return;
    // The other fields keep their defaults, so yes closes the popup and no timer runs.
    UiPopupManager::ins->ShowPopup(UiPopupManager::Type::Alert, {.desc = Translate(term), .actOnOk = std::move(onOk)});
}

void ShowToastOf(std::string_view term) {
    if (UISequentialManager::ins) UISequentialManager::ins->Show(UISequentialManager::Type::Toast, Translate(term));
}

}  // namespace vantoria
