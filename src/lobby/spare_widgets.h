#pragma once

// Widgets that are ready for a screen, and that none uses yet.
#include <functional>

#include "data/rewardable.h"
#include "engine/ui/pointer.h"

namespace vantoria {

class Button;
class Image;
class Text;
class UiStar;

// A button that claims the reward that it shows.
class RewardGetBtn : public Component, public PointerListener {
public:
    Ref<Image> img_bg, img_icon;
    Ref<Object> glow;
    Ref<Text> txt_quantity;  // Shows the name instead, for a reward without an icon.
    Color color_enable, color_disable;

    static void Describe(Type<RewardGetBtn>& type);

    void Init(const Rewardable::Q& q, bool isBtnEnable, std::function<void()> act_onClick);
    void UpdateBtn(bool isBtnEnable);
    void OnPointerClick(const PointerEvent& event) override;

private:
    std::function<void()> onClick;
    bool isClaimable = false;
};

// Shows the price of the next crew slot.
class UI_SqaudBuy : public Component {
public:
    Ref<Object> root, faildPop;
    Ref<Image> img_price;
    Ref<Text> txt_price;
    Ref<Button> btn_ok, btn_cancel;

    static void Describe(Type<UI_SqaudBuy>& type);

    void InitPopUp();
    void Buy() {}
    void Hide() { root->SetActive(false); }
    void HideFaildPop() { faildPop->SetActive(false); }
};

// A stage in a plain list, with its name withheld.
class UiStageBtn : public Component {
public:
    Ref<Text> txt_title;
    Ref<Object> img_disable;
    Ref<UiStar> stars;

    static void Describe(Type<UiStageBtn>& type);

    void Init(bool isOpen, int star);
};

}  // namespace vantoria
