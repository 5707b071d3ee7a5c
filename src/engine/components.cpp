#include "engine/components.h"

#include "engine/render/components.h"

namespace vantoria {

void RegisterEngineComponents(Registry& registry) {
    RegisterRenderComponents(registry);
}

}  // namespace vantoria
