/*
 * Derives a stage's objective from its index alone, so an index gives the same objective each
 * time.
 */
#include "foundation/statics.h"

namespace vantoria {

StepType Statics::GetStageType(int stageIdx) {
    // With 10 stages per area, indices 9, 19 and 29 are bosses.
    if (stageIdx % StagesPerArea == StagesPerArea - 1) return StepType::Boss;
    const float draw = Scatter(stageIdx, 234.567F);
    if (draw < 0.25F) return StepType::Exploit;
    if (draw < 0.5F) return StepType::Survive;
    return draw < 0.75F ? StepType::DestroyCnt : StepType::DestroyForAutoStage;
}

}  // namespace vantoria
