#pragma once

#include "data/stage_reward.h"

namespace vantoria {

class CounterStep;
class LICStageReward;
class Stage;
class Text;
class UIResultXp;
class UiStar;

// The end of a battle. Init grants and saves everything at once, so leaving early loses nothing; the rest is show,
// which the scene's sequences lead from one action to the next.
class UiResult : public Component {
public:
    static inline Ref<UiResult> ins;

    bool isShown = false;
    bool isClear = false;
    bool isNewScore = false;
    int star = 0;
    std::vector<Rewardable::Q> totalrQs;  // The rewards that are not hidden, one entry an id.

    static void Describe(Type<UiResult>& type);

    void Init(Stage& stage, bool isClear);
    void Show();

    // Reveals the conditions that were met, and then the totals.
    void ShowStageReward();
    void WatchAd();
    void CancelAd();

    // Time attack counts the score up before it shows the totals.
    void HandlerInitScore(CounterStep step);
    void HandlerUpdateScore(float value);
    void EndScore();
    void ShowTimeAttackReward();

private:
    void OnCreate() override;
    void CheckAsset(AssetCheck& check) const;
    void Hide();

    void SettleTimeAttack();
    void SettleScenario();
    bool IsMet(const StageReward& condition) const;
    void CheckScenarioReward(StageReward& condition, bool isMet);
    void AddTotalReward(const StageReward& condition);

    void ReportScenario() const;
    Routine RevealConditions();
    void EndStageReward();
    // Offers to double the gold, when there is some; the exits follow the answer. Without gold they come at once.
    void OfferAd();
    void DoubleGold();
    void ShowExits();
    const Rewardable::Q* goldTotal() const;
    bool isTimeAttack() const;

    Ref<Object> root_default, root_timeAttack, rt_success, rt_fail, btn_nextStage;
    Ref<UiStar> uiStar;
    Ref<UIResultXp> uiResultXp;
    Ref<Object> uiStageReward, liStageReward, conditionRowP;
    Ref<Object> btnsStage, btnsTimeAttack, btnsAds;
    Ref<Object> uiScore, txtNewScore;
    Ref<Text> txtScore;
    Ref<Object> rootTotalReward, liTotal, totalRowP, txtTotalReward;

    Ref<Stage> stage;
    std::vector<Ref<Object>> trLICStageRewards;
    bool hasDoubledGold = false;
};

}  // namespace vantoria
