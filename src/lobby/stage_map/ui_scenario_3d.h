#pragma once

#include "engine/scene/component.h"

namespace vantoria {

// The map of the areas, and of one area's stages.
class UiScenario3d : public Component {
public:
    void Show();
    void ShowStageRoot(int areaIdx);
    void ShowStageInfo(int stageIdx);
};

}  // namespace vantoria
