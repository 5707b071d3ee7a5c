#include "foundation/components.h"

#include "engine/scene/registry.h"
#include "foundation/animation/element_animations.h"
#include "foundation/animation/tween_system.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/sound/ui_sound.h"
#include "foundation/widgets/components.h"

namespace vantoria {

void RegisterFoundationComponents(Registry& registry) {
    registry.Add<AudioManager, UiSound, TweenSystem, UiAni, JAniSimple, SimpleTextMove, ToggleMenu>();
    RegisterSharedWidgets(registry);
}

}  // namespace vantoria
