#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace vantoria {

class Image;
class Text;

// Leafs through the help pictures, in the order of their names. The caption of "TutorialPopup/1_steer" is the term
// "HelpPage_1_steer".
class UiTutorialController : public Component {
public:
    static void Describe(Type<UiTutorialController>& type);

    void Init();
    void OnClickTutorialButton();
    void OnExitTutorialButton() { ShowPopup(false); }
    void PrevButtonFunc() { ShowPage(tutorialIdx - 1); }
    void NextButtonFunc() { ShowPage(tutorialIdx + 1); }

private:
    void ShowPopup(bool isOn);
    void ShowPage(int page);
    void CheckAsset(AssetCheck& check) const;

    Ref<Image> tutorialImamge;
    Ref<Text> txtCaption, txtPage;
    Ref<Object> popContent, bgImg;
    std::vector<Sprite> loadTutorialImage;
    int tutorialIdx = 0;
};

}  // namespace vantoria
