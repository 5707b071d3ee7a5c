/*
 * Adds the engine's component types to a registry, some directly and some through the render,
 * scenery and interface functions, together with two rules that check texts and fonts.
 */
#include "engine/components.h"

#include "engine/assets/localization.h"
#include "engine/audio/audio_source.h"
#include "engine/device/desktop/stand_in_dialog.h"
#include "engine/nav/nav_graph.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/components.h"
#include "engine/scene/registry.h"
#include "engine/scenery/components.h"
#include "engine/ui/components.h"
#include "engine/ui/text/font_check.h"

namespace vantoria {

// TreeBuilder rejects a key whose type the registry does not know, so a new engine component needs
// an entry here or in one of the functions called.
void RegisterEngineComponents(Registry& registry) {
    RegisterRenderComponents(registry);
    RegisterSceneryComponents(registry);
    registry
        .Add<Rigidbody, SphereCollider, BoxCollider, CapsuleCollider, PlaneCollider, TerrainCollider, MeshCollider>();
    registry.Add<AudioSource, AudioListener, NavGraph>();
    RegisterUiComponents(registry);
    registry.Add<StandInDialog, StandInCountDown>();
    registry.Rule(Localization::CheckTexts);
    registry.Rule(CheckFontsDrawTheTexts);
}

}  // namespace vantoria
