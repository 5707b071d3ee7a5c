/*
 * Pays the local player's living plane once for flying into a pick-up. OnTriggerEnter turns away
 * everyone else, pays by kind into the stage's time, the score or the plane's hit points, and has
 * Celebrate take down the mark set in OnStart, show the banner and leave a burst. The pick-up
 * destroys itself last.
 */
#include "battle/time_attack/time_attack_item.h"

#include "battle/hud/ui_hud.h"
#include "battle/time_attack/flow_manager.h"
#include "combat/flight/flight.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "foundation/jmethod.h"

namespace vantoria {
namespace {

// Places in SlamParticles, so the order must match the asset's. ItemType has another order: Time
// is 0 there and 1 here, so itemT can't serve as the index.
enum Effect { kScoreEffect, kTimeEffect, kHealEffect };

constexpr float kHealedPerSecond = 50;
constexpr float kEffectLead = 5;
constexpr float kEffectScale = 100;
constexpr float kEffectSeconds = 2;

}  // namespace

void TimeAttackItme::Describe(Type<TimeAttackItme>& type) {
    type.Inherit<Actor>();
    type.Field("itemT", &TimeAttackItme::itemT);
    type.Field("TargetScore", &TimeAttackItme::TargetScore);
    type.Field("TargetTime", &TimeAttackItme::TargetTime);
    type.Field("TargetHP", &TimeAttackItme::TargetHP);
    type.Field("TargetSting", &TimeAttackItme::TargetSting);
    type.Field("ItemInfoImage", &TimeAttackItme::ItemInfoImage);
    type.Field("SlamParticles", &TimeAttackItme::SlamParticles);
    type.Check(&TimeAttackItme::CheckAsset);
}

void TimeAttackItme::CheckAsset(AssetCheck& check) const {
    const Collider* collider = object().Get<Collider>();
    check.Require(collider && collider->isTrigger(), "it needs a trigger");
    check.Require(std::ranges::count(SlamParticles, Ref<Object>()) == 0, "it needs all three effects");
}

void TimeAttackItme::OnStart() {
    // DmgInfo::IsFriendlyTo compares tags, so shots from the player's side count as friendly to
    // it.
    JMethod::ChangeTagsRecursively(object(), kPlayerSide);
    UiHud::ins->AddMark(markType, object(), this, false, false, true, "");
}

void TimeAttackItme::OnTriggerEnter(Collider& other) {
    Flight* plane = other.object().Get<Flight>();
    // The isDoomed test keeps a second contact from paying again after Destroy has been called.
    if (object().isDoomed() || !plane || !plane->isLocal || !plane->IsAlive()) return;

    switch (itemT) {
        case ItemType::Time:
            Stage::ins->UpTime(TargetTime);
            Celebrate(plane->object(), TargetTime, *SlamParticles[kTimeEffect]);
            break;
        case ItemType::Score:
            GiveScore();
            Celebrate(plane->object(), TargetScore, *SlamParticles[kScoreEffect]);
            break;
        case ItemType::AddFriendly:
            Heal(*plane);
            Celebrate(plane->object(), TargetHP, *SlamParticles[kHealEffect]);
            break;
    }
    object().Destroy();
}

void TimeAttackItme::GiveScore() const {
    Stage& stage = *Stage::ins;
    stage.AddCurrentScore(TargetScore);
    UiHud::ins->GetScore(static_cast<int>(TargetScore));
    UiHud::ins->UpdateScore(static_cast<int>(stage.exploitCurr), stage.step());
}

// In whole slices of one step's worth, until more than the amount has been given.
void TimeAttackItme::Heal(Flight& plane) const {
    const float slice = kHealedPerSecond * Time::stepLength();
    // The added slice takes the sum past the target even when it divides evenly. With steps of 0.1
    // seconds a slice is 5, and a TargetHP of 12 gives floor(2.4) + 1 = 3 slices, or 15.
    const float healed = (std::floor(TargetHP / slice) + 1) * slice;
    plane.hpS->AddC(healed);
    plane.UpdateUIHp(healed);
    plane.UpdateHitTrail();
}

void TimeAttackItme::Celebrate(const Object& plane, float amount, const Object& effect) const {
    UiHud::ins->RemoveMark(*this);
    TimeAttackFlowManager& flow = *TimeAttackFlowManager::ins;
    --flow.ItemNum;
    flow.FlickeringUI(ItemInfoImage, true, TargetSting, static_cast<int>(amount));
    Stage::ins->AddItemGet(1);

    Object& burst = effect.Instantiate(Pose{plane.position() + plane.forward() * kEffectLead});
    burst.SetLocalScale(Vec3{kEffectScale});
    // The timer is given the burst, since this pick-up is destroyed as soon as Celebrate returns.
    DelayedCall(burst, kEffectSeconds, [&burst] { burst.Destroy(); });
}

}  // namespace vantoria
