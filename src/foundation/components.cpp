/*
 * Hands the foundation's component types to a Registry, grouped roughly by subject, and adds two
 * asset rules. The widgets have a registration function of their own, which is called from here,
 * so one call to RegisterFoundationComponents covers both. A new component of this layer has to
 * join one of the lists, or the widgets' own registration, to be included.
 */
#include "foundation/components.h"

#include "engine/scene/registry.h"
#include "engine/ui/text/font_check.h"
#include "foundation/animation/acurve_manager.h"
#include "foundation/animation/element_animations.h"
#include "foundation/animation/tween_system.h"
#include "foundation/game_manager.h"
#include "foundation/life_timers.h"
#include "foundation/localized_elements.h"
#include "foundation/mesh_helpers.h"
#include "foundation/pool_manager.h"
#include "foundation/pool_system.h"
#include "foundation/row_template_rule.h"
#include "foundation/screen_fit.h"
#include "foundation/shell_elements.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/sound/ui_sound.h"
#include "foundation/uni_info.h"
#include "foundation/util_manager.h"
#include "foundation/utility.h"
#include "foundation/widgets/components.h"

namespace vantoria {

void RegisterFoundationComponents(Registry& registry) {
    registry.Add<GameManager, BackKeySystem, SplashManager, AppVersion, PlatformImage, newReloadGame>();
    registry.Add<SafeArea, CameraResolution, Utility, ACurveManager, UtilManager>();
    registry.Add<UniInfoUiText, JLangSimple, JLangSimpleLong, LocalizeImage>();
    registry.Add<PoolManager, PoolSystem, PoolObject, LifeTimer, Sss>();
    registry.Add<AudioManager, UiSound, TweenSystem, UiAni, JAniSimple, SimpleTextMove, ToggleMenu>();
    registry.Add<MeshMerger, ObjPlaceAndCombine>();
    RegisterSharedWidgets(registry);
    registry.Rule(CheckRowTemplateNames);
    // The lambda is there to supply the path of the UniInfo table, which RequireFontsDraw needs
    // besides the check that a rule is given.
    registry.Rule([](AssetCheck& check) { RequireFontsDraw(check, UniInfo::kTableFile); });
}

}  // namespace vantoria
