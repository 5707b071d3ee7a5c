#pragma once

#include "engine/scene/component.h"

namespace vantoria {

class UICrewInfo;
class UIWave;
class UIWaveInfo;

// The display's panels of time attack: the wave banner, the wave's panel with its rewards, and the crew.
class TimeAttackPanels : public Component {
public:
    static void Describe(Type<TimeAttackPanels>& type);

    void ShowWaveInfo();
    void UpdateTimeAttackReward();
    void StartWave(int wave);
    void NextStepTime(int time);
    void ShowCrewInfo();

private:
    Ref<UICrewInfo> uiCrewInfo;
    Ref<UIWaveInfo> uiWaveInfo;
    Ref<UIWave> uiWave;
};

}  // namespace vantoria
