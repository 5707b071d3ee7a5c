/*
 * Adds six component types to the registry it is given, in one call that takes them as template
 * arguments.
 */
#include "sdk/components.h"

#include "engine/scene/registry.h"
#include "sdk/more/more_host.h"
#include "sdk/more/more_popup.h"
#include "sdk/ui_safearea.h"

namespace vantoria {

void RegisterSdkComponents(Registry& registry) {
    using namespace Kelvro;
    registry.Add<MoreManager, MoreHost, UIQVLMoreGame, UIMoregames, MoreButton, UISafearea>();
}

}  // namespace vantoria
