/*
 * Shows rewards as an icon and a count, singly, in a list or as a toast. LIItem takes its items
 * from the pool through LICItem::Take and gives them back before it lays out a new list. An item
 * stores its reward first and draws it only while active, so data may be set before it is switched
 * on.
 */
#include "data/widgets/lic_item.h"

#include "engine/core/number_text.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/animation/tween_system.h"
#include "foundation/pool_manager.h"

namespace vantoria {
namespace {

Sprite IconOf(const Rewardable::Q& reward) {
    // An empty or unknown id gives an empty sprite, and the count is still shown.
    const Rewardable* kind = reward.id.empty() ? nullptr : reward.r();
    return kind ? kind->icon : Sprite();
}

}  // namespace

void LICItem::Describe(Type<LICItem>& type) {
    type.Field("imgIcon", &LICItem::imgIcon);
    type.Field("txtCount", &LICItem::txtCount);
    type.Field("rootBonus", &LICItem::rootBonus);
    type.Field("rQ", &LICItem::rQ);
    type.Field("useShowAnim", &LICItem::useShowAnim);
    type.Field("isBonus", &LICItem::isBonus);
    type.Action("ShowAnim", &LICItem::ShowAnim);
}

LICItem& LICItem::Take(const Object& original, Object& parent, const Rewardable::Q& reward, bool useShowAnim) {
    LICItem& item = *PoolManager::ins->GetObjectFromPool(original, parent, Vec3{}, Quat{}).Get<LICItem>();
    // Set before the item is switched on, so that OnEnable draws this reward and not one left from
    // the item's last use.
    item.SetReward(reward, useShowAnim, false);
    item.object().SetActive(true);
    return item;
}

void LICItem::SetReward(Rewardable::Q reward, bool waitsForAnim, bool bonus) {
    rQ = std::move(reward);
    useShowAnim = waitsForAnim;
    isBonus = bonus;
    // An inactive item only stores the values; OnEnable draws them later.
    if (isActiveAndEnabled()) ShowReward();
}

void LICItem::ShowAnim() {
    if (auto* dots = object().Get<TweenSystem>()) dots->StartAnim();
}

void LICItem::ShowReward() {
    // The alpha is set both ways because a pooled item may still have the value from its last use.
    if (auto* cg = object().Get<CanvasGroup>()) cg->alpha = useShowAnim ? 0 : 1;
    imgIcon->sprite = IconOf(rQ);
    txtCount->SetText(AmountText(rQ.q()));
    if (rootBonus) rootBonus->SetActive(isBonus);
}

void LIItem::Describe(Type<LIItem>& type) {
    type.Field("root", &LIItem::root);
    type.Field("prefab", &LIItem::prefab);
    type.Field("rQs", &LIItem::rQs);
}

void LIItem::SetRewards(std::vector<Rewardable::Q> rewards) {
    rQs = std::move(rewards);
    // Before the start the list is only stored, and OnStart lays it out, so it is not built twice.
    if (hasStarted()) LayOut();
}

void LIItem::LayOut() {
    PoolManager::ins->ReturnObjsToPool(trChilds);
    for (const Rewardable::Q& reward : rQs) trChilds.push_back(LICItem::Take(*prefab, *root, reward, false).object());
}

void LICItemSequential::Describe(Type<LICItemSequential>& type) {
    type.Field("imgIcon", &LICItemSequential::imgIcon);
    type.Field("txtCount", &LICItemSequential::txtCount);
}

void LICItemSequential::SetData(const std::any& data) {
    // The data must hold exactly a Rewardable::Q, as any other type makes the cast throw
    // std::bad_any_cast.
    const auto& reward = std::any_cast<const Rewardable::Q&>(data);
    imgIcon->sprite = IconOf(reward);
    txtCount->SetText(ValueText(reward.krw));
}

}  // namespace vantoria
