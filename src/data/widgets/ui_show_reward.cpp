/*
 * Reveals lists of rewards one after another. Show fills the popup and opens it, ShowRewards
 * starts Reveal, and only when that has finished does Hide close it and bring up the next list.
 * Lists wait in heldBack, shared by all instances, while a holder is set, and in the instance's
 * own queue while the popup is open.
 */
#include "data/widgets/ui_show_reward.h"

#include "data/widgets/lic_item.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "foundation/pool_manager.h"

namespace vantoria {
namespace {

// So that the tap that earned the reward cannot also dismiss it.
constexpr float kSecondsBeforeClosable = 0.5F;

}  // namespace

void UIShowReward::Describe(Type<UIShowReward>& type) {
    type.Field("root", &UIShowReward::root);
    type.Field("trRewards", &UIShowReward::trRewards);
    type.Field("prefab", &UIShowReward::prefab);
    type.Field("txtCloseMsg", &UIShowReward::txtCloseMsg);
    type.Field("rewardShowTime", &UIShowReward::rewardShowTime);
    type.Action("ShowRewards", &UIShowReward::ShowRewards);
    type.Action("Hide", &UIShowReward::Hide);
}

void UIShowReward::OnCreate() {
    // The first popup stays, and a later one destroys itself without touching ins.
    if (ins) return object().Destroy();
    ins = this;
    root->SetActive(false);
    prefab->SetActive(false);
}

void UIShowReward::OnStart() {
    if (!holdingBack) LetGo();
}

void UIShowReward::LetGo() {
    // Must be cleared first, or Show would put each list back into heldBack and the loop would not
    // end.
    holdingBack = nullptr;
    // Without a popup the lists stay in heldBack, until one starts and calls this.
    if (!ins) return;
    for (; !heldBack.empty(); heldBack.pop_front()) ins->Show(std::move(heldBack.front()));
}

void UIShowReward::Show(std::vector<Rewardable::Q> rewards) {
    if (holdingBack) return heldBack.push_back(std::move(rewards));
    if (root->activeSelf()) return queue.push_back(std::move(rewards));
    canHide = false;
    txtCloseMsg->object().SetActive(false);
    PoolManager::ins->ReturnObjsToPool(trLICItems);
    for (const Rewardable::Q& reward : rewards) {
        trLICItems.push_back(LICItem::Take(*prefab, *trRewards, reward, true).object());
    }
    root->SetActive(true);
}

// A late payment can bring the popup up over a tutorial, which has stopped the clock and waits for a tap beneath it.
Routine UIShowReward::Reveal() {
    // Three items at the default 0.2 seconds take 0.6, and the wait after the close message adds
    // 0.5, so Hide works after about 1.1 seconds.
    for (size_t i = 0; i < trLICItems.size(); ++i) {
        trLICItems[i]->Get<LICItem>()->ShowAnim();
        co_await RealSeconds{rewardShowTime};
    }
    txtCloseMsg->object().SetActive(true);
    co_await RealSeconds{kSecondsBeforeClosable};
    canHide = true;
}

void UIShowReward::Hide() {
    if (!canHide) return;
    // Comes before Show, which would queue the next list again if the popup were still open.
    root->SetActive(false);
    if (queue.empty()) return;
    std::vector<Rewardable::Q> next = std::move(queue.front());
    queue.pop_front();
    Show(std::move(next));
}

}  // namespace vantoria
