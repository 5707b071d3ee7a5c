#pragma once

// The small widgets of the battle's display.
#include "data/rewardable.h"

namespace vantoria {

class Image;
class Text;

// The red flash of a hit.
class UiBuffOverlay : public Component {
public:
    static void Describe(Type<UiBuffOverlay>& type);

    void ApplyDmgEffect();

private:
    void OnDisable() override;
    Routine IEnum_applyDmgEffect();

    Ref<Image> img;
    RoutineHandle cor;
};

// "DESTROY +120".
class GetScore : public Component {
public:
    static void Describe(Type<GetScore>& type);

    void Get(int score);

private:
    void OnCreate() override { root->SetActive(false); }

    Ref<Object> root;
    Ref<Text> txtScore;
};

// The banner that announces a wave.
class UIWave : public Component {
public:
    static void Describe(Type<UIWave>& type);

    void Show(int wave);

private:
    void OnCreate() override { root->SetActive(false); }

    Ref<Object> root;
    Ref<Text> txtWave;
};

// The wave, the time until the next one, and what has been collected so far.
class UIWaveInfo : public Component {
public:
    static void Describe(Type<UIWaveInfo>& type);

    void Show() { root->SetActive(true); }
    void Hide() { root->SetActive(false); }
    void Wave(int wave);
    void NextStepTime(int time);
    void UpdateReward(std::span<const Rewardable::Q> rQs);

private:
    void OnCreate() override;

    Ref<Object> root;
    Ref<Text> txtWave, txtNextStepTime, txtRuby, txtGold;
    std::optional<int> shownTime;
};

class UiFramePerSecond : public Component {
public:
    static void Describe(Type<UiFramePerSecond>& type);

private:
    void OnUpdate() override;

    Ref<Text> lb_fps;
    float updateInterval = 0.5F;
    float accum = 0, timeleft = 0;
    int frames = 0;
};

}  // namespace vantoria
