/*
 * Makes the shared curves known by name as fields, and lets the first instance that is created
 * become ins; a later one leaves ins as it is.
 */
#include "foundation/animation/acurve_manager.h"

#include "engine/scene/type.h"

namespace vantoria {

void ACurveManager::Describe(Type<ACurveManager>& type) {
    type.Field("zozzz", &ACurveManager::zozzz);
    type.Field("zzhoo", &ACurveManager::zzhoo);
    type.Field("zoohz", &ACurveManager::zoohz);
    type.Field("zhhho", &ACurveManager::zhhho);
    type.Field("zzozz", &ACurveManager::zzozz);
    type.Field("oohzz", &ACurveManager::oohzz);
    type.Field("hitShake", &ACurveManager::hitShake);
}

void ACurveManager::OnCreate() {
    if (!ins) ins = this;
}

}  // namespace vantoria
