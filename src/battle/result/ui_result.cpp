/*
 * Settles a finished battle, then plays its result screen. Init has to come before Show, because
 * it stores the stage, pays the rewards and gathers the visible ones in totalrQs, which the later
 * steps read. After Show, a scenario passes through ShowStageReward and RevealConditions, while
 * time attack counts its score and passes through EndScore and ShowTimeAttackReward. Both paths
 * meet in EndStageReward, which shows the totals, offers the ad when there is gold, and ends at
 * the exit buttons.
 */
#include "battle/result/ui_result.h"

#include "battle/director/gm.h"
#include "battle/result/ui_result_xp.h"
#include "battle/stage/stage.h"
#include "combat/vehicles/vehicle.h"
#include "data/balance.h"
#include "data/user.h"
#include "data/widgets/lic_item.h"
#include "data/widgets/lic_stage_reward.h"
#include "data/widgets/ui_show_reward.h"
#include "engine/core/number_text.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "foundation/animation/tween_system.h"
#include "foundation/pool_manager.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/widgets/ui_star.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/social/social_manager.h"

namespace vantoria {
namespace {

constexpr float kSecondsPerCondition = 1;

// Stage indices start at 0 and area numbers at 1: with 10 stages an area, index 23 gives 23 / 10 +
// 1 = 3.
int AreaNumber(int stageIdx) {
    return stageIdx / Statics::StagesPerArea + 1;
}

}  // namespace

void UiResult::Describe(Type<UiResult>& type) {
    type.Field("root_default", &UiResult::root_default);
    type.Field("root_timeAttack", &UiResult::root_timeAttack);
    type.Field("rt_success", &UiResult::rt_success);
    type.Field("rt_fail", &UiResult::rt_fail);
    type.Field("btn_nextStage", &UiResult::btn_nextStage);
    type.Field("uiStar", &UiResult::uiStar);
    type.Field("uiResultXp", &UiResult::uiResultXp);
    type.Field("uiStageReward", &UiResult::uiStageReward);
    type.Field("liStageReward", &UiResult::liStageReward);
    type.Field("conditionRowP", &UiResult::conditionRowP);
    type.Field("btnsStage", &UiResult::btnsStage);
    type.Field("btnsTimeAttack", &UiResult::btnsTimeAttack);
    type.Field("btnsAds", &UiResult::btnsAds);
    type.Field("uiScore", &UiResult::uiScore);
    type.Field("txtScore", &UiResult::txtScore);
    type.Field("txtNewScore", &UiResult::txtNewScore);
    type.Field("rootTotalReward", &UiResult::rootTotalReward);
    type.Field("liTotal", &UiResult::liTotal);
    type.Field("totalRowP", &UiResult::totalRowP);
    type.Field("txtTotalReward", &UiResult::txtTotalReward);
    type.Action("ShowStageReward", &UiResult::ShowStageReward);
    type.Action("WatchAd", &UiResult::WatchAd);
    type.Action("CancelAd", &UiResult::CancelAd);
    type.Action("HandlerInitScore", &UiResult::HandlerInitScore);
    type.Action("HandlerUpdateScore", &UiResult::HandlerUpdateScore);
    type.Action("EndScore", &UiResult::EndScore);
    type.Action("ShowTimeAttackReward", &UiResult::ShowTimeAttackReward);
    type.Check(&UiResult::CheckAsset);
}

// Checks the scene's wiring, on which the flow depends. Sequences must ignore the time scale,
// inactive ones included, since most parts start out hidden.
void UiResult::CheckAsset(AssetCheck& check) const {
    for (const TweenSystem* sequence : object().GetAllInChildren<TweenSystem>(Inactive::Included)) {
        check.Require(!sequence->useTimeScale, "\"{}\" would stand still with the clock", sequence->object().name);
    }
    // These four parts are only switched on by the code; what follows is up to the complete
    // callback of their sequence. Without one the screen would stop there.
    for (const Ref<Object>& link : {rt_success, rt_fail, uiScore, txtNewScore}) {
        const TweenSystem* sequence = link->Get<TweenSystem>();
        check.Require(sequence && !sequence->completeCallback.empty(), "\"{}\" leads on to no exit", link->name);
    }
}

void UiResult::OnCreate() {
    ins = this;
    Hide();
}

// Everything starts switched off, so the later steps only have to switch on what they need.
void UiResult::Hide() {
    isShown = false;
    for (const Ref<Object>& part :
         {root_default, root_timeAttack, rt_success, rt_fail, btn_nextStage, conditionRowP, totalRowP, uiStageReward,
          rootTotalReward, txtTotalReward, btnsAds, btnsStage, btnsTimeAttack, uiScore, txtNewScore}) {
        part->SetActive(false);
    }
    uiResultXp->object().SetActive(false);
}

// Reads the stage, so it may be called only after Init.
bool UiResult::isTimeAttack() const {
    return stage->gameMode == GameMode::TimeAttack;
}

void UiResult::Init(Stage& ended, bool wasCleared) {
    stage = ended;
    isClear = wasCleared;
    totalrQs.clear();
    GM::ins->ToggleSfx(false);
    // The rows go back to the pool before the list is cleared, as the list is what keeps track of
    // them.
    PoolManager::ins->ReturnObjsToPool(trLICStageRewards);
    trLICStageRewards.clear();

    if (isTimeAttack()) SettleTimeAttack();
    if (stage->gameMode == GameMode::Scenario) SettleScenario();
}

void UiResult::SettleTimeAttack() {
    const float score = stage->exploitCurr;
    // A score of zero or less earns no bonus and sets no record.
    if (score <= 0) return;
    for (const Rewardable::Q& bonus : stage->bonusRewards) {
        AddTotalReward({.type = StageReward::Type::Clear, .rewardableQ = bonus, .isClear = true});
    }

    // Compared before the record is updated, since afterwards the score would no longer be above
    // it.
    isNewScore = score > User::ins->GetRecordSv(Record::Type::TimeAttakHighScore);
    if (!isNewScore) return;
    User::ins->UpdateRecordSv(Record::Type::TimeAttakHighScore, score, GameCaculate::Replace);
    if (SocialManager::Instance) SocialManager::Instance->ReportLeaderboard(static_cast<int64_t>(score));
}

// The order matters. Conditions are paid first, because the experience panel works back from a
// total that already includes the reward. The star record is written last, because a stored count
// of 0 is what marks a first clear.
void UiResult::SettleScenario() {
    star = 0;
    if (isClear) {
        for (StageReward& condition : stage->rewards) CheckScenarioReward(condition, IsMet(condition));
    }
    const auto experience = std::ranges::find_if(stage->rewards, [](const StageReward& condition) {
        return condition.isClear && condition.rewardableQ.id == Balance::ID_XP;
    });
    // With no experience earned, the panel gets an empty reward and shows the present level
    // without a gain.
    uiResultXp->Init(experience == stage->rewards.end() ? Rewardable::Q{} : experience->rewardableQ);

    const bool isFirstClear = isClear && User::ins->GetStar(stage->stageIdx) == 0;
    if (isFirstClear && SocialManager::Instance) {
        SocialManager::Instance->UnlockAchievement(fmt::format("area_{}_clear", AreaNumber(stage->stageIdx)));
    }
    User::ins->UpdateStar(stage->stageIdx, star);
}

// Time is met at or below its target and Exploit at or above it, so a tie counts for both. Hp
// fails when there is no plane. Clear needs no test of its own, because conditions are checked
// only after a win.
bool UiResult::IsMet(const StageReward& condition) const {
    const Ref<Vehicle>& plane = GM::ins->lVehicle;
    switch (condition.type) {
        case StageReward::Type::Time: return stage->playTime() <= condition.targetVal;
        case StageReward::Type::Hp: return plane && plane->hpS->c / plane->hpS->m >= condition.targetVal;
        case StageReward::Type::Exploit: return stage->exploitCurr >= condition.targetVal;
        case StageReward::Type::Clear: return true;
    }
    return false;
}

// A hidden condition that is met is paid but adds neither a star nor a row, so the star count
// equals the number of rows.
void UiResult::CheckScenarioReward(StageReward& condition, bool isMet) {
    condition.isClear = isMet;
    AddTotalReward(condition);
    if (!isMet || condition.isHide) return;

    ++star;
    Object& row = PoolManager::ins->GetObjectFromPool(*conditionRowP, *liStageReward);
    row.Get<LICStageReward>()->Init(condition);
    // Rows wait switched off until RevealConditions turns them on one by one.
    row.SetActive(false);
    trLICStageRewards.emplace_back(row);
}

void UiResult::AddTotalReward(const StageReward& condition) {
    if (!condition.isClear) return;
    User::ins->ChangeRewardable(condition.rewardableQ);
    // Hidden rewards stay out of the totals, and so out of the gold that the ad doubles.
    if (!condition.isHide) AddToTotals(totalrQs, condition.rewardableQ);
}

void UiResult::Show() {
    if (!stage) return;
    isShown = true;
    UIShowReward::LetGo();
    root_timeAttack->SetActive(isTimeAttack());
    root_default->SetActive(!isTimeAttack());
    // Time attack starts with the score alone; its sequence calls the handlers and then EndScore.
    if (isTimeAttack()) return uiScore->SetActive(true);

    // The wave mode has paid as it went, and only needs a way out.
    const bool isScenario = stage->gameMode == GameMode::Scenario;
    if (isScenario) ReportScenario();
    uiStar->Set(0);
    rt_success->SetActive(isClear);
    rt_fail->SetActive(!isClear);
    // The last open stage has no next one: with 40 open stages, index 38 shows the button and
    // index 39 does not.
    btn_nextStage->SetActive(isScenario && isClear && stage->stageIdx < Statics::OpenStageCnt - 1);
}

void UiResult::ReportScenario() const {
    const int number = stage->stageIdx % Statics::StagesPerArea + 1;
    // With 10 stages an area, index 23 becomes "ch03_04": area 3, and 23 % 10 + 1 = 4 within it.
    const std::string place = fmt::format("ch{:02}_{:02}", AreaNumber(stage->stageIdx), number);
    if (isClear) {
        FirebaseManager::LogEventUniqueWithEventId("stage_clear_" + place);
        AudioManager::ins->GameClear();
    } else {
        FirebaseManager::LogEventWithEventId("stage_fail_" + place);
        AudioManager::ins->GameFail();
    }
}

void UiResult::ShowStageReward() {
    uiStageReward->SetActive(true);
    Run(RevealConditions());
}

// Waits in real time, so a stopped game clock does not hold it up. Three met conditions take three
// seconds, the wait after the last row included; with none it goes straight on to the totals.
Routine UiResult::RevealConditions() {
    for (int shown = 0; shown < std::ssize(trLICStageRewards); ++shown) {
        trLICStageRewards[shown]->SetActive(true);
        uiStar->Set(shown + 1);
        co_await RealSeconds{kSecondsPerCondition};
    }
    EndStageReward();
}

void UiResult::EndStageReward() {
    if (totalrQs.empty()) return CancelAd();
    rootTotalReward->SetActive(true);
    for (const Rewardable::Q& total : totalrQs) LICItem::Take(*totalRowP, *liTotal, total, false);
    txtTotalReward->SetActive(true);
    OfferAd();
}

// The first match is the whole gold sum, as totalrQs keeps one entry an id. The pointer leads into
// that list and holds only while the list is unchanged.
const Rewardable::Q* UiResult::goldTotal() const {
    const auto gold = std::ranges::find(totalrQs, Balance::ID_GOLD, &Rewardable::Q::id);
    return gold == totalrQs.end() ? nullptr : &*gold;
}

void UiResult::OfferAd() {
    if (!goldTotal()) return CancelAd();
    btnsAds->SetActive(true);
}

void UiResult::WatchAd() {
    const AdUnit* unit = Balance::ins->FindAdUnit(Balance::AD_UNIT_REWARD);
    // Without an ad unit or a manager nothing happens, and the ad buttons stay up, so the player
    // can still decline.
    if (!unit || !AdsManager::Instance) return;
    // The answer can come after the screen is gone, so the callback tests its reference before
    // using it.
    AdsManager::Instance->Show(*unit, [screen = Ref(this)](AdCallbackState state) {
        if (screen && state == AdCallbackState::Success) screen->DoubleGold();
    });
}

void UiResult::DoubleGold() {
    // Set before anything is paid, so a second success callback grants nothing.
    if (std::exchange(hasDoubledGold, true)) return;
    FirebaseManager::LogEventWithEventId("ad_rewardx2");
    if (const Rewardable::Q* gold = goldTotal()) {
        // Init has already paid this sum once; paying it again makes 300 gold 600.
        User::ins->ChangeRewardable(*gold);
        LICItem& bonus = LICItem::Take(*totalRowP, *liTotal, *gold, true);
        bonus.SetReward(*gold, true, true);
        bonus.ShowAnim();
    }
    CancelAd();
}

// Also the way to the exits when there is nothing to offer, in which case the ad buttons are
// already off.
void UiResult::CancelAd() {
    btnsAds->SetActive(false);
    ShowExits();
}

void UiResult::ShowExits() {
    (isTimeAttack() ? btnsTimeAttack : btnsStage)->SetActive(true);
}

void UiResult::HandlerInitScore(CounterStep step) {
    step->counterFrom = 0;
    // The fraction is cut so that the count ends on the whole number that is displayed: 1234.7
    // counts up to 1234.
    step->counterTo = std::trunc(stage->exploitCurr);
}

void UiResult::HandlerUpdateScore(float value) {
    txtScore->SetText(AmountText(static_cast<int>(value)));
}

void UiResult::EndScore() {
    if (isNewScore) {
        // The record banner comes first, and its sequence has to lead on to the rewards, as
        // nothing here does so.
        txtNewScore->SetActive(true);
    } else {
        ShowTimeAttackReward();
    }
}

void UiResult::ShowTimeAttackReward() {
    uiScore->SetActive(false);
    EndStageReward();
}

}  // namespace vantoria
