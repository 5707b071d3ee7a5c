#pragma once

#include <functional>

#include "data/rewardable.h"
#include "engine/scene/binding.h"

namespace vantoria {

class CounterStep;
class Image;
class RewardIconUi;
class Text;

// Runs the result's experience bar up, and announces a new level and a new class.
class UIResultXp : public Component {
public:
    static void Describe(Type<UIResultXp>& type);

    // The player has been given the reward already.
    void Init(const Rewardable::Q& rQ);
    void Show();
    void LvUp();
    void ClassUp();
    void Hide();

    void HandlerInitUpXp(CounterStep step);
    void HandlerUpdateUpXp(float fill);
    void HandlerInitGetXp(CounterStep step);
    void HandlerUpdateGetXp(float value);

private:
    void OnCreate() override;

    Ref<Image> imgRankIcon, imgNextRankIcon;
    Ref<Image> imgXpBar, imgUpXpBar;  // Before the reward, and after it.
    Ref<Text> txtLv, txtXp, txtGetXp, txtNextLvUp;
    Ref<Object> txtLvUp, txtClassUp;
    Binding completeCallback;
    int prevLv = 0, lv = 0, prevRank = 0, rank = 0, getXp = 0;
};

// A popup that pays for every level gained in this battle.
class UiLvUp : public Component {
public:
    static void Describe(Type<UiLvUp>& type);

    void Show(std::function<void()> onHide);
    void Hide();

private:
    Ref<Image> img_rankIcon;
    Ref<Text> txt_lv;
    Ref<RewardIconUi> rewardIcon;
    std::function<void()> act_onHide;
};

}  // namespace vantoria
