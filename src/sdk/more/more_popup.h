#pragma once

#include "engine/core/event.h"
#include "sdk/more/more_manager.h"

namespace vantoria {
class Image;
}

namespace vantoria::Kelvro {

struct MoreEvent {
    static inline Event<> OnStart;

    // Closes every open popup.
    static void Start() { OnStart.Raise(); }
};

// Shows and hides the popup with the maker's other games.
class UIQVLMoreGame : public Component {
public:
    Ref<Object> root;

    static void Describe(Type<UIQVLMoreGame>& type);

    void Show() { root->SetActive(true); }
    void Hide() { root->SetActive(false); }

private:
    void OnCreate() override { Hide(); }
    void OnStart() override { MoreEvent::OnStart.Subscribe(*this, &UIQVLMoreGame::Hide); }
};

class MoreButton : public Component {
public:
    enum class MOREBUTTON_TYPE { GAME, MORE, START };

    MOREBUTTON_TYPE _type = MOREBUTTON_TYPE::GAME;
    std::string packageInfo;
    Ref<Image> _imgShadow, _imgIcon, _imgGotIt;

    static void Describe(Type<MoreButton>& type);

    void OnClick();
};

// Lays the popup out and fills it with the catalogue's pictures, anew each time that it is shown.
class UIMoregames : public Component {
public:
    Ref<Image> _imgBg, _imgClose, _imgMore, _imgStart;
    std::vector<Ref<MoreButton>> _moreBtns;  // Row by row, from the bottom left.

    static void Describe(Type<UIMoregames>& type);

    void Resize();
    // False, with the image as it was, when the file is missing or is no picture.
    static bool loadTextureFromFile(Image& image, const std::string& path);

private:
    void OnStart() override;
    void OnEnable() override;
    void CheckAsset(AssetCheck& check) const;

    bool isApply = false;
};

}  // namespace vantoria::Kelvro
