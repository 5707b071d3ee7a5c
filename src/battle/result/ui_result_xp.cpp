/*
 * Shows how the battle's experience moved the player's level and class, and pays for the levels
 * gained. UIResultXp::Init works out the state before and after the reward; then Show, LvUp,
 * ClassUp and Hide follow one another, a step with nothing to announce passing straight to the
 * next. The counter handlers supply the moving bar and number. UiLvUp is a separate popup that
 * grants the level rewards when it is shown.
 */
#include "battle/result/ui_result_xp.h"

#include "battle/director/gm.h"
#include "data/balance.h"
#include "data/db.h"
#include "data/user.h"
#include "data/widgets/reward_icon_ui.h"
#include "engine/core/number_text.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/animation/tween_system.h"

namespace vantoria {
namespace {

// The last level has no next one, and its bar is full.
float Share(int xp, int xpOfLevel) {
    return xpOfLevel > 0 ? Clamp01(static_cast<float>(xp) / static_cast<float>(xpOfLevel)) : 1;
}

}  // namespace

void UIResultXp::Describe(Type<UIResultXp>& type) {
    type.Field("imgRankIcon", &UIResultXp::imgRankIcon);
    type.Field("imgNextRankIcon", &UIResultXp::imgNextRankIcon);
    type.Field("imgXpBar", &UIResultXp::imgXpBar);
    type.Field("imgUpXpBar", &UIResultXp::imgUpXpBar);
    type.Field("txtLv", &UIResultXp::txtLv);
    type.Field("txtXp", &UIResultXp::txtXp);
    type.Field("txtGetXp", &UIResultXp::txtGetXp);
    type.Field("txtLvUp", &UIResultXp::txtLvUp);
    type.Field("txtNextLvUp", &UIResultXp::txtNextLvUp);
    type.Field("txtClassUp", &UIResultXp::txtClassUp);
    type.Field("completeCallback", &UIResultXp::completeCallback);
    type.Action("Show", &UIResultXp::Show);
    type.Action("LvUp", &UIResultXp::LvUp);
    type.Action("ClassUp", &UIResultXp::ClassUp);
    type.Action("Hide", &UIResultXp::Hide);
    type.Action("HandlerInitUpXp", &UIResultXp::HandlerInitUpXp);
    type.Action("HandlerUpdateUpXp", &UIResultXp::HandlerUpdateUpXp);
    type.Action("HandlerInitGetXp", &UIResultXp::HandlerInitGetXp);
    type.Action("HandlerUpdateGetXp", &UIResultXp::HandlerUpdateGetXp);
}

void UIResultXp::OnCreate() {
    imgRankIcon->object().SetActive(false);
    imgNextRankIcon->object().SetActive(false);
    txtNextLvUp->object().SetActive(false);
    txtLvUp->SetActive(false);
    txtClassUp->SetActive(false);
}

// The earlier state is found by taking the reward off the present total. Say the level starts at
// 1000, the next at 1500, and the player has 1100 after gaining 300. The old level is then that of
// 800 points, the bar before is (100 - 300) / 500, clamped to 0, and the bar after is 100 / 500 =
// 0.2. After a level gain the bar therefore runs from empty within the new level.
void UIResultXp::Init(const Rewardable::Q& rQ) {
    const User& user = *User::ins;
    getXp = rQ.q();
    prevLv = user.GetLv(user.GetXp() - getXp);
    lv = user.GetLv();
    prevRank = Rank::LvToRank(prevLv);
    rank = user.GetRank();
    const int currentXp = user.GetXp() - Balance::ins->LvToStartXp(lv);
    const int nextXp = Balance::ins->LvToStartXp(lv + 1) - Balance::ins->LvToStartXp(lv);

    imgRankIcon->sprite = Rank::Icon(prevRank);
    imgNextRankIcon->sprite = Rank::Icon(rank);
    txtLv->SetText(LevelText(prevLv));
    txtNextLvUp->SetText(LevelText(lv));
    imgXpBar->fillAmount = Share(currentXp - getXp, nextXp);
    imgUpXpBar->fillAmount = Share(currentXp, nextXp);
    txtXp->SetText(AmountText(currentXp) + "/" + AmountText(nextXp));
    txtGetXp->SetText(AmountText(getXp));
}

void UIResultXp::Show() {
    object().SetActive(true);
    imgRankIcon->object().SetActive(true);
}

void UIResultXp::LvUp() {
    if (prevLv < lv) {
        txtLvUp->SetActive(true);
    } else {
        ClassUp();
    }
}

// Reached both after a level announcement and directly from LvUp, so it clears that announcement
// first, whether or not it was shown.
void UIResultXp::ClassUp() {
    txtLvUp->SetActive(false);
    if (prevRank < rank) {
        txtClassUp->SetActive(true);
    } else {
        Hide();
    }
}

void UIResultXp::Hide() {
    // Invoked while the panel is still on; whatever is bound here carries the result screen
    // onward.
    completeCallback.Invoke();
    object().SetActive(false);
}

void UIResultXp::HandlerInitUpXp(CounterStep step) {
    step->counterFrom = imgXpBar->fillAmount;
    // Takes the goal from the very bar that HandlerUpdateUpXp then overwrites. It must run before
    // the first update, or a half-filled bar would become the goal.
    step->counterTo = imgUpXpBar->fillAmount;
}

void UIResultXp::HandlerUpdateUpXp(float fill) {
    imgUpXpBar->fillAmount = fill;
}

void UIResultXp::HandlerInitGetXp(CounterStep step) {
    step->counterFrom = 0;
    step->counterTo = static_cast<float>(getXp);
}

void UIResultXp::HandlerUpdateGetXp(float value) {
    txtGetXp->SetText("+" + AmountText(static_cast<int>(value)));
}

void UiLvUp::Describe(Type<UiLvUp>& type) {
    type.Field("img_rankIcon", &UiLvUp::img_rankIcon);
    type.Field("txt_lv", &UiLvUp::txt_lv);
    type.Field("rewardIcon", &UiLvUp::rewardIcon);
    type.Action("Hide", &UiLvUp::Hide);
}

// Call it once a battle, as every call pays for the whole span from startLv.
void UiLvUp::Show(std::function<void()> onHide) {
    User& user = *User::ins;
    act_onHide = std::move(onHide);
    object().SetActive(true);
    img_rankIcon->sprite = Rank::Icon(user.GetRank());
    txt_lv->SetText(LevelText(user.GetLv()));

    // With no level gained, the icon shows this reward of zero.
    Rewardable::Q lastGranted{Balance::ID_RUBY, 0};
    // Each level left behind pays once: going from 4 to 6 grants the rewards of levels 4 and 5.
    // All are paid, but the icon shows only the last.
    for (int lv = GM::ins->startLv; lv < user.GetLv(); ++lv) {
        lastGranted = Balance::LvUpReward(lv);
        user.ChangeRewardable(lastGranted);
    }
    rewardIcon->Init(lastGranted);
}

void UiLvUp::Hide() {
    object().SetActive(false);
    // Calls a copy, so the callback may show the popup again and replace act_onHide without
    // destroying the function that is running. An empty callback is skipped.
    if (const auto onHide = act_onHide) onHide();
}

}  // namespace vantoria
