/*
 * Registers the shared fields except `color`, which Image registers as "tint".
 */
#include "engine/ui/graphic.h"

#include "engine/scene/type.h"

namespace vantoria {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("opacity", &Graphic::opacity);
    type.Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace vantoria
