#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace vantoria {

// Animation curves from time 0 to 1 that the whole game shares. A name spells the shape in five samples: z is zero,
// h a half and o one.
class ACurveManager : public Component {
public:
    static inline Ref<ACurveManager> ins;

    Curve zozzz, zzhoo, zoohz, zhhho, zzozz, oohzz, hitShake;

    static void Describe(Type<ACurveManager>& type);

private:
    void OnCreate() override;
};

}  // namespace vantoria
