#pragma once

// Rewards that are claimed once: for stars, for a score in time attack, and for a rank (lobby/options/profile.h).
#include "data/balance_rows.h"
#include "lobby/hub/screens.h"

namespace vantoria {

class Button;
class CanvasGroup;
class LIItem;

// What every milestone looks like. A sibling component says which one it is, and claims it.
class MilestoneCard : public Component {
public:
    Ref<CanvasGroup> cg;
    Ref<Text> txtGoal;
    Ref<LIItem> liItem;
    Ref<Button> btnGetReward;
    Ref<Object> txtGetReward, imgLock, imgGetReward;

    static void Describe(Type<MilestoneCard>& type);

    // A goal without a row has nothing to claim.
    void Show(std::string_view goal, const MilestoneRow* row, bool isReached, bool isTaken);
    bool isOutstanding() const { return isOutstanding_; }

private:
    bool isOutstanding_ = false;
};

// On a scroll view of milestones: opens it at the first one that is still to be claimed.
class MilestoneFocus : public Component {
private:
    void OnEnable() override { Run(Focus()); }
    Routine Focus();
};

class LICStarReward : public Component {
public:
    static void Describe(Type<LICStarReward>& type);

    void SetStarReward(const StarRewardRow& row) { starReward = row; }
    void Init();
    void GetReward();

private:
    void OnEnable() override { Init(); }

    StarRewardRow starReward;
};

class LICTimeAttackReward : public Component {
public:
    static void Describe(Type<LICTimeAttackReward>& type);

    void SetTimeAttackReward(const TimeAttackRewardRow& row) { timeAttackReward = row; }
    void Init();
    void GetReward();

private:
    void OnEnable() override { Init(); }

    TimeAttackRewardRow timeAttackReward;
};

// Makes one card for each row of a table, when it starts.
class MilestoneList : public Component {
public:
    Ref<Object> root, prefab;

    static void Describe(Type<MilestoneList>& type);

protected:
    template <class Row, class Card>
    void Fill(const std::vector<Row>& rows, void (Card::*give)(const Row&));

private:
    void OnCreate() override { prefab->SetActive(false); }
    void CheckAsset(AssetCheck& check) const;
};

class LIStarRewards : public MilestoneList {
private:
    void OnStart() override;
};

class LITimeAttackReward : public MilestoneList {
private:
    void OnStart() override;
};

class UIStarRewards : public LobbyScreen {};

}  // namespace vantoria
