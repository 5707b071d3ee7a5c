#pragma once

#include "engine/scene/component.h"

namespace vantoria {

class Text;
class UiImageNumberItem;
class UiScenario3d;

// Tells what a stage asks and pays, and starts it.
class UiStageInfo : public Component {
public:
    Ref<UiScenario3d> uiScenario;
    Ref<Object> rootRt;
    Ref<Text> txtArea;
    Ref<UiImageNumberItem> uiNo_stage;
    Ref<Object> trRootStageReward, prefab;

    static void Describe(Type<UiStageInfo>& type);

    // An index past the open stages stands for the last of them.
    void Show(int stageIdx);
    void Hide();
    void OnClick_hide() { Hide(); }
    void OnClick_start();
    void OnClick_selectFlight();

private:
    void OnCreate() override { Hide(); }
    void CheckAsset(AssetCheck& check) const;
    void ListConditions(int stageIdx);

    std::vector<Ref<Object>> trLICStageRewards;
    bool canStart = false;
};

}  // namespace vantoria
