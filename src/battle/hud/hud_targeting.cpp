// Choosing the tracked target, and the accuracy and lock-on that the player's weapons read.
#include "battle/hud/hud_texts.h"
#include "battle/hud/ui_hud.h"
#include "combat/battle_link.h"
#include "combat/flight/flight.h"
#include "engine/assets/localization.h"
#include "engine/audio/audio_source.h"
#include "engine/core/number_text.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/widgets/ui_text.h"

namespace vantoria {
namespace {

constexpr float kFrontDot = 0.93F;  // About 21 degrees off the camera's axis.
constexpr float kAccuracyDotRange = 0.06F;
constexpr float kTargetingTick = 0.1F;
constexpr float kTakeoverSeconds = 1;
constexpr float kLockOnPerSecond = 1.5F;

constexpr float kArmsApart = 100, kArmsTogether = 30;
constexpr float kCircleOpen = 500, kCircleLocked = 40;
constexpr Vec2 kLockTextOpen{-162, 160}, kLockTextLocked{-75, 40};
// The ring's arcs stand out past its rect, and a text needs a little air beyond them.
constexpr float kRingOverhang = 8, kTextGap = 12;

// While the whale has more than this, hits show on its body and not on its origin.
constexpr float kWhaleBodyMarkHp = 30000;

const Object& HitMarkAnchor(const Actor& actor) {
    const bool isOnBody = actor.markType == MarkType::SkyWhale && actor.hpS && actor.hpS->c > kWhaleBodyMarkHp;
    return isOnBody && actor.object().childCount() > 0 ? actor.object().child(0) : actor.object();
}

// The marker stays on the hit, but the number of a hit beyond the aiming circle stands on its edge, where it can be
// read in full. Where the number stands beside the marker is its parent's place.
void PlaceDamage(const RectTransform& marker, RectTransform& number, float circleRadius) {
    const Vec2 beside = marker.anchoredPosition + RectTransform::Of(*number.object().parent()).anchoredPosition;
    number.anchoredPosition = ClampLength(beside, circleRadius) - beside;
}

}  // namespace

Mark* UiHud::GetFrontEnemyMark() const {
    Mark* front = nullptr;
    for (const Ref<Mark>& mark : enemyMarks) {
        if (mark && mark->canTracking && mark->dot > (front ? front->dot : kFrontDot)) front = mark.get();
    }
    return front;
}

void UiHud::OnClick_setTarget() {
    Mark* front = GetFrontEnemyMark();
    if (!front || !localV) return;
    trackingMark = front;
    if (localV->enemy == front->actor) return;
    Track(*front);
    ToggleCrossHair(true);
}

void UiHud::Track(Mark& mark) {
    trackingMark = mark;
    localV->enemy = mark.actor;
    lockOnRatio = 0;
    if (mark.actor) txt_trackingName->SetText(JLang::ToStr(mark.actor->fullName));
}

void UiHud::DropTarget() {
    trackingMark = nullptr;
    if (localV) localV->enemy = nullptr;
    ToggleCrossHair(false);
}

void UiHud::ToggleCrossHair(bool isOn) {
    if (lockOnType != LockOnType::None) {
        circleRt->object().SetActive(isOn);
        txt_lock->object().SetActive(isOn);
    }
    if (isOn) aSource->PlayOneShot(ac_tracking);
}

// Another enemy has to be the one in front for a second in all before it takes over, or the lock would never hold.
void UiHud::UpdateAutoTargeting(float dt) {
    t_autoTargeting += dt;
    if (t_autoTargeting <= kTargetingTick) return;
    t_autoTargeting = 0;
    if (!trackingMark) return OnClick_setTarget();

    Mark* front = GetFrontEnemyMark();
    if (!front || trackingMark == front) return;
    t_forTargetChange += kTargetingTick;
    if (t_forTargetChange <= kTakeoverSeconds) return;
    t_forTargetChange = 0;
    Track(*front);
}

void UiHud::UpdateTracking(float dt) {
    const bool isInSight = trackingMark && trackingMark->actor && trackingMark->isLOS;
    trackingMarkRt->object().SetActive(isInSight);
    if (!isInSight) {
        lockOnRatio = 0;
        return;
    }
    accuracyFactor = curve_accuracy.Evaluate((1 - trackingMark->dot) / kAccuracyDotRange);
    // A removed mark has given its widget back, and the ring stays where it was last.
    if (trackingMark->markRt) trackingMarkRt->anchoredPosition = trackingMark->markRt->anchoredPosition;
    ShowAccuracy();
    UpdateLockOn(dt);
    PlaceBesideSights();
}

std::optional<float> UiHud::SightsReach() const {
    if (!trackingMarkRt->object().isActive()) return std::nullopt;
    const float arms = -crossB->anchoredPosition.y + crossB->size.y;
    const float ring = circleRt->object().activeSelf() ? circleRt->size.x / 2 + kRingOverhang : 0;
    return std::max(arms, ring) + kTextGap;
}

// The accuracy and the name stand right of the lock ring while it is wide, and come in with it.
void UiHud::PlaceBesideSights() {
    const float reach = SightsReach().value_or(0);
    for (Text* text : {txt_accuracy.get(), txt_trackingName.get()}) {
        RectTransform& rt = RectTransform::Of(text->object());
        rt.anchoredPosition.x = std::max(besideTarget, reach);
    }
}

void UiHud::ShowAccuracy() {
    const float reach = Lerp(kArmsApart, kArmsTogether, accuracyFactor);
    crossT->anchoredPosition = {0, reach};
    crossB->anchoredPosition = {0, -reach};
    crossR->anchoredPosition = {reach, 0};
    crossL->anchoredPosition = {-reach, 0};
    ShowFormatted(*txt_accuracy, "{}%", WholePercent(accuracyFactor));
}

void UiHud::UpdateLockOn(float dt) {
    circleRt->object().SetActive(lockOnType != LockOnType::None);
    if (lockOnType == LockOnType::None) {
        lockOnRatio = 0;
        txt_lock->UpdateUi("");
        return;
    }
    if (lockOnRatio < 1) {
        lockOnRatio += dt * accuracyFactor * kLockOnPerSecond;
        txt_lock->UpdateUi(fmt::format("{}%", WholePercent(Clamp01(lockOnRatio))));
        if (lockOnRatio >= 1) aSource->PlayOneShot(ac_lockOn);
    } else {
        txt_lock->UpdateUiBlink("LOCK ON", dt);
    }
    lockOnCircle->color = Lerp(lockOnCircleColorOff, lockOnCircleColorOn, lockOnRatio);
    circleRt->size = Vec2{Lerp(kCircleOpen, kCircleLocked, lockOnRatio)};
    lockTxtTr->anchoredPosition = Lerp(kLockTextOpen, kLockTextLocked, lockOnRatio);
}

void UiHud::OnEnemyHit(Actor& actor, const DmgInfo& d) {
    const Vec3 point = cam->WorldToScreen(HitMarkAnchor(actor).drawnPose().position);
    hitMarkRt->SetActive(point.z > 0);
    anim->Play(d.cri ? "ani_hitMarkCri" : "ani_hitMark");
    aSource->PlayOneShot(ac_hit);
    txt_dmg->SetText(AmountText(RoundToInt(d.dmg)));
    RectTransform& marker = RectTransform::Of(*hitMarkRt);
    marker.SetScreenPosition(point);
    PlaceDamage(marker, RectTransform::Of(txt_dmg->object()), circleRadius);
}

}  // namespace vantoria
