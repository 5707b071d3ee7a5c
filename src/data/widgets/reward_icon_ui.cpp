/*
 * Draws rewards as icons, in rows of pooled icons, and runs the panel that grants them.
 * RewardCollectUi::Show passes its list to the row, which sets up one RewardIconUi for each
 * reward, and then changes the user's balances. Claiming only runs the callback and hides the
 * panel.
 */
#include "data/widgets/reward_icon_ui.h"

#include "data/template_ids.h"
#include "data/user.h"
#include "engine/core/number_text.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/pool_manager.h"
#include "foundation/statics.h"

namespace vantoria {
namespace {

bool IsPlane(const std::string& id, const Rewardable& kind) {
    // The id must lead to the very object that the Rewardable sits on, so the plane templates
    // decide and not the id's form.
    return FindTemplate(Statics::vehiclePath, id) == &kind.object();
}

}  // namespace

void RewardIconUi::Describe(Type<RewardIconUi>& type) {
    type.Field("img_icon", &RewardIconUi::img_icon);
    type.Field("txt_title", &RewardIconUi::txt_title);
    type.Field("txt_quantity", &RewardIconUi::txt_quantity);
}

void RewardIconUi::Init(const Rewardable::Q& reward) {
    const Rewardable* kind = reward.r();
    // An id with no Rewardable is logged, and the texts and the icon stay untouched.
    if (!kind) return LogInfo("qr 없음 {}", reward.id);
    if (txt_title) txt_title->SetText(JLang::ToStr(kind->fullName));
    // A plane shows no number, and the empty text clears one left by an earlier reward.
    txt_quantity->SetText(IsPlane(reward.id, *kind) ? "" : AmountText(reward.q()));
    img_icon->sprite = kind->icon;
}

void RewardIconUi::UpdateUI(int quantity) {
    txt_quantity->SetText(AmountText(quantity));
}

void RewardIconsUi::Describe(Type<RewardIconsUi>& type) {
    type.Field("rt", &RewardIconsUi::rt);
    type.Field("prefab", &RewardIconsUi::prefab);
}

void RewardIconsUi::Init(const std::vector<Rewardable::Q>& rewards) {
    // The old icons go back before the list is cleared, as it holds the references needed to
    // return them.
    for (const Ref<RewardIconUi>& icon : icons) PoolManager::ins->ReturnObjToPool(icon->object());
    icons.clear();
    for (const Rewardable::Q& reward : rewards) {
        icons.push_back(PoolManager::ins->GetObjectFromPool(prefab->object(), rt ? *rt : object()).Get<RewardIconUi>());
        icons.back()->Init(reward);
    }
}

void RewardCollectUi::Describe(Type<RewardCollectUi>& type) {
    type.Field("rootRt", &RewardCollectUi::rootRt);
    type.Field("rewardIconsUi", &RewardCollectUi::rewardIconsUi);
    type.Action("Hide", &RewardCollectUi::Hide);
    type.Action("OnClick_claim", &RewardCollectUi::OnClick_claim);
}

void RewardCollectUi::OnCreate() {
    ins = this;
    // Hides only the content, so the panel's own object is not switched off here.
    rootRt->SetActive(false);
}

void RewardCollectUi::Show(std::vector<Rewardable::Q> rewards, std::function<void()> onHide) {
    rqs = std::move(rewards);
    act_onHide = std::move(onHide);
    object().SetActive(true);
    rootRt->SetActive(true);
    rewardIconsUi->Init(rqs);
    // The grant happens here, once for each call of Show, so a caller must not grant the same list
    // itself.
    User::ins->ChangeRewardables(rqs);
}

void RewardCollectUi::Hide() {
    // A copy, as the callback may show the panel again with another one.
    if (const std::function<void()> onHide = act_onHide) onHide();
    rootRt->SetActive(false);
}

}  // namespace vantoria
