#pragma once

#include "engine/scene/component.h"

namespace vantoria {

class Image;
class InputField;
class PoolSystem;
class RectTransform;
class ScrollView;
class Text;
struct RankRewardRow;

// The player's class, nickname, level and experience.
class UiPlayerInfo : public Component {
public:
    Ref<Image> imgClassIcon, imgLvXpBar;
    Ref<Text> txtNick, txtLv, txtLvXp;

    static void Describe(Type<UiPlayerInfo>& type);

protected:
    virtual void Redraw();

private:
    void OnStart() override;
};

// The same at full size, with the nickname to change and every class with its reward.
class UiPlayerProfile : public UiPlayerInfo {
public:
    Ref<Object> root;
    Ref<PoolSystem> poolClass;  // Its first template is a class row, and its second a class icon.
    Ref<InputField> ipfNick;
    Ref<Image> imgClassExpBar;

    static void Describe(Type<UiPlayerProfile>& type);

    void Show() { root->SetActive(true); }
    void Hide() { root->SetActive(false); }
    void OnValueChangedNickname(const std::string& text);
    void OnEndEditNickname(std::string text);
    // Glides from the view's start until the target is at its front.
    Routine MoveScroll(Ref<ScrollView> view, Ref<RectTransform> target, float seconds);

private:
    void OnCreate() override { Hide(); }
    void CheckAsset(AssetCheck& check) const;
    void Redraw() override;
    void ListClasses();
};

// One class, on a MilestoneCard.
class LICClassInfo : public Component {
public:
    Ref<Image> imgRankIcon;
    int rank = 1;

    static void Describe(Type<LICClassInfo>& type);

    void SetRank(int shown) { rank = shown; }
    void GetReward();

private:
    void OnEnable() override { Init(); }
    void Init();
    const RankRewardRow* rankReward() const;
};

}  // namespace vantoria
