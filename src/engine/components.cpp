#include "engine/components.h"

#include "engine/assets/localization.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_graph.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/components.h"
#include "engine/scene/registry.h"
#include "engine/ui/components.h"
#include "engine/scenery/components.h"

namespace vantoria {

void RegisterEngineComponents(Registry& registry) {
    RegisterRenderComponents(registry);
    RegisterSceneryComponents(registry);
    registry
        .Add<Rigidbody, SphereCollider, BoxCollider, CapsuleCollider, PlaneCollider, TerrainCollider, MeshCollider>();
    registry.Add<AudioSource, AudioListener, NavGraph>();
    RegisterUiComponents(registry);
    registry.Rule(Localization::CheckTexts);
}

}  // namespace vantoria
