#pragma once

#include "engine/scene/component.h"

namespace vantoria {

class Image;
class Text;
class UiStageInfo;

// "AREA 03" for the area with index 2.
std::string AreaTitle(int areaIdx);

// The map of the areas, and of one area's stages. A stage opens once as many stages are cleared as its index.
class UiScenario3d : public Component {
public:
    // What the stage view tells of an area, as terms.
    struct AreaText {
        std::string name, desc;

        static void Describe(Type<AreaText>& type);
    };

    Ref<Object> areasRootGo, stagesRootGo;
    Ref<Image> img_area;
    Ref<Text> txt_areaTitle, txt_areaName, txt_areaDesc, txt_areaStars;
    Ref<UiStageInfo> uiStageInfo;
    std::vector<Ref<Object>> areaBtnRoots, stageBtnRoots;
    std::vector<AreaText> areaTexts;

    static void Describe(Type<UiScenario3d>& type);

    void Show();
    void ShowStageRoot(int areaIdx);
    void ShowStageInfo(int stageIdx);
    void Hide();
    void Hide_stageRoot();
    void OnClick_hide() { Hide(); }
    void OnClick_hideStageRoot() { Hide_stageRoot(); }
    void OnClick_selectFlight();

private:
    void OnCreate() override;
    void CheckAsset(AssetCheck& check) const;

    void DropIn(int areaIdx);
    void DrawArea(int areaIdx, int cleared);
    void DrawStage(Object& stageRoot, int stageIdx, int cleared);
    void DescribeArea(int areaIdx);
    void MarkStage(int stageIdx);

    std::vector<Vec2> areaBtnStartPos;
    int shownArea = 0;
};

// The player's stars in all.
class UIStageStarInfo : public Component {
public:
    Ref<Text> txtTotalStar;

    static void Describe(Type<UIStageStarInfo>& type);

private:
    void OnStart() override;
};

}  // namespace vantoria
