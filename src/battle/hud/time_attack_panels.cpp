/*
 * Hands time attack's calls on to the wave banner, the wave panel and the crew panel, and holds no
 * state but the references to them.
 */
#include "battle/hud/time_attack_panels.h"

#include "battle/hud/crew_panels.h"
#include "battle/hud/readouts.h"
#include "battle/stage/stage.h"
#include "engine/scene/type.h"

namespace vantoria {

void TimeAttackPanels::Describe(Type<TimeAttackPanels>& type) {
    type.Field("uiCrewInfo", &TimeAttackPanels::uiCrewInfo);
    type.Field("uiWaveInfo", &TimeAttackPanels::uiWaveInfo);
    type.Field("uiWave", &TimeAttackPanels::uiWave);
}

void TimeAttackPanels::ShowWaveInfo() {
    uiWaveInfo->Show();
    // Fills in the rewards on opening, so the panel doesn't show amounts from before.
    UpdateTimeAttackReward();
}

void TimeAttackPanels::UpdateTimeAttackReward() {
    uiWaveInfo->UpdateReward(Stage::ins->bonusRewards);
}

// Panel changes at once, banner a second later.
void TimeAttackPanels::StartWave(int wave) {
    uiWave->Show(wave);
    uiWaveInfo->Wave(wave);
}

void TimeAttackPanels::NextStepTime(int time) {
    uiWaveInfo->NextStepTime(time);
}

void TimeAttackPanels::ShowCrewInfo() {
    uiCrewInfo->Show();
}

}  // namespace vantoria
