/*
 * Adds the component types of the shared widgets to the registry that the caller passes in, from
 * popups and toast stacks to texts, stars and toggles.
 */
#include "foundation/widgets/components.h"

#include "engine/scene/registry.h"
#include "foundation/widgets/toast_stack.h"
#include "foundation/widgets/ui_alert_text.h"
#include "foundation/widgets/ui_popup.h"
#include "foundation/widgets/ui_star.h"
#include "foundation/widgets/ui_text.h"
#include "foundation/widgets/ui_toggle.h"

namespace vantoria {

void RegisterSharedWidgets(Registry& registry) {
    registry.Add<UiPopupManager, UiPopup, UiPopupAlert, UiPopupToast, UIAlertText>();
    // LICVNTSequential is abstract, so its concrete subclass LICToastSequential stands here.
    registry.Add<UISequentialManager, UiVNTSequential, LICToastSequential>();
    registry.Add<UiText, UiImage, UiStar, UiToggle, UiToggleGroup, UiTogglePanel>();
}

}  // namespace vantoria
