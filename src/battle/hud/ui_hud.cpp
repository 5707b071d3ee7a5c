// The display's fields, its life and its frame.
#include "battle/hud/ui_hud.h"

#include "battle/controls/hud_buttons.h"
#include "battle/hud/readouts.h"
#include "battle/hud/time_attack_panels.h"
#include "battle/hud/ui_image_number_item.h"
#include "battle/hud/ui_target_info.h"
#include "combat/flight/flight.h"
#include "engine/audio/audio_source.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/widgets/toast_stack.h"
#include "foundation/widgets/ui_text.h"

namespace vantoria {

void UiHud::Describe(Type<UiHud>& type) {
    DescribeMarks(type);
    DescribeTargeting(type);
    DescribeGauges(type);
    DescribeButtons(type);
    type.Check(&UiHud::CheckAsset);
}

void UiHud::DescribeMarks(Type<UiHud>& type) {
    type.Field("markIconPs", &UiHud::markIconPs);
    type.Field("markRoot", &UiHud::markRoot);
    type.Field("camTr", &UiHud::camTr);
    type.Field("color_ally", &UiHud::color_ally);
    type.Field("color_enemy", &UiHud::color_enemy);
    type.Field("color_boss", &UiHud::color_boss);
    type.Field("circleRadius", &UiHud::circleRadius);
}

void UiHud::DescribeTargeting(Type<UiHud>& type) {
    type.Field("isAutoTargeting", &UiHud::isAutoTargeting);
    type.Field("curve_accuracy", &UiHud::curve_accuracy);
    type.Field("trackingMarkRt", &UiHud::trackingMarkRt);
    type.Field("crossT", &UiHud::crossT);
    type.Field("crossB", &UiHud::crossB);
    type.Field("crossR", &UiHud::crossR);
    type.Field("crossL", &UiHud::crossL);
    type.Field("txt_accuracy", &UiHud::txt_accuracy);
    type.Field("txt_trackingName", &UiHud::txt_trackingName);
    type.Field("circleRt", &UiHud::circleRt);
    type.Field("lockOnCircle", &UiHud::lockOnCircle);
    type.Field("lockOnCircleColorOff", &UiHud::lockOnCircleColorOff);
    type.Field("lockOnCircleColorOn", &UiHud::lockOnCircleColorOn);
    type.Field("txt_lock", &UiHud::txt_lock);
    type.Field("uiTargetInfo", &UiHud::uiTargetInfo);
    type.Field("hitMarkRt", &UiHud::hitMarkRt);
    type.Field("txt_dmg", &UiHud::txt_dmg);
    type.Field("anim", &UiHud::anim);
    type.Field("aSource", &UiHud::aSource);
    type.Field("ac_tracking", &UiHud::ac_tracking);
    type.Field("ac_lockOn", &UiHud::ac_lockOn);
    type.Field("ac_missile", &UiHud::ac_missile);
    type.Field("ac_hit", &UiHud::ac_hit);
    type.Action("OnClick_setTarget", &UiHud::OnClick_setTarget);
}

void UiHud::DescribeGauges(Type<UiHud>& type) {
    type.Field("img_hp", &UiHud::img_hp);
    type.Field("txt_hp", &UiHud::txt_hp);
    type.Field("img_boost", &UiHud::img_boost);
    type.Field("txt_boost", &UiHud::txt_boost);
    type.Field("txt_speed", &UiHud::txt_speed);
    type.Field("uiImg_missile", &UiHud::uiImg_missile);
    type.Field("uiBuffOverlay", &UiHud::uiBuffOverlay);
    type.Field("bulletHoleP", &UiHud::bulletHoleP);
    type.Field("bulletHoleRoot", &UiHud::bulletHoleRoot);
    type.Field("uiNumber_leftT", &UiHud::uiNumber_leftT);
    type.Field("uiNumber_leftTarget", &UiHud::uiNumber_leftTarget);
    type.Field("uiNumber_totlaTarget", &UiHud::uiNumber_totlaTarget);
    type.Field("uiNumber_score", &UiHud::uiNumber_score);
    type.Field("uiNumber_scoreTarget", &UiHud::uiNumber_scoreTarget);
    type.Field("uiNumber_kill", &UiHud::uiNumber_kill);
    type.Field("endScaleScore", &UiHud::endScaleScore);
    type.Field("objective_OBJ", &UiHud::objective_OBJ);
    type.Field("txt_objective", &UiHud::txt_objective);
    type.Field("txt_objectiveCount", &UiHud::txt_objectiveCount);
    type.Field("uiGetScore", &UiHud::uiGetScore);
    type.Field("uiItemSequential", &UiHud::uiItemSequential);
}

void UiHud::DescribeButtons(Type<UiHud>& type) {
    type.Action("OnPress_boost", &UiHud::OnPress_boost);
    type.Action("OnPress_break", &UiHud::OnPress_break);
    type.Action("OnPress_weapon0", &UiHud::OnPress_weapon0);
    type.Action("OnPress_weapon1", &UiHud::OnPress_weapon1);
    type.Action("OnPress_flapBreak", &UiHud::OnPress_flapBreak);
    type.Action("OnClick_evade", &UiHud::OnClick_evade);
    type.Action("OnClick_consumable0", &UiHud::OnClick_consumable0);
    type.Action("OnClick_consumable1", &UiHud::OnClick_consumable1);
}

void UiHud::OnCreate() {
    ins = this;
    SetEnabled(false);
    buttons = object().Get<HudButtons>();
    timeAttack = object().Get<TimeAttackPanels>();
    BattleRoster::ins->onActorDestroyed.Subscribe(*this, &UiHud::OnRosterDeath);
    ListenToStage();
    cam = camTr->GetInChildren<Camera>();
    lockTxtTr = RectTransform::Of(txt_lock->object());
    for (Object* hidden : {&circleRt->object(), &txt_lock->object(), &trackingMarkRt->object(),
                           &uiImg_missile->object(), &*hitMarkRt, &*bulletHoleP, &*objective_OBJ}) {
        hidden->SetActive(false);
    }
    for (const MarkIcon& icon : markIconPs) {
        icon.rtDefault->SetActive(false);
        icon.rtBoss->SetActive(false);
    }
}

void UiHud::OnCreateLocalFlight(Flight& flight) {
    // A plane that is set up again binds again.
    if (localV) {
        localV->OnHpChanged.Unsubscribe(*this);
        localV->OnBoostChanged.Unsubscribe(*this);
    }
    localV = flight;
    flight.OnHpChanged.Subscribe(*this, &UiHud::UpdateHp);
    flight.OnBoostChanged.Subscribe(*this, &UiHud::UpdateBoost);
    UpdateHp(flight, flight.hpS->c, flight.hpS->m, 0);
    UpdateBoost(flight, flight.boostGauge().c, flight.boostGauge().m);
    buttons->Bind(flight);
    SetEnabled(true);
}

void UiHud::Reset() {
    UpdateScore(0, Stage::ins ? Stage::ins->step() : nullptr);
    localV = nullptr;
    trackingMark = nullptr;
    enemyMarks.clear();
    BattleRoster::ins->Clear();
    weapons.clear();
}

void UiHud::OnLateUpdate() {
    if (!localV) return;
    const float dt = Time::deltaTime();
    UpdateMarks(dt);
    UpdateMissileWarning(dt);
    if (isAutoTargeting) UpdateAutoTargeting(dt);
    uiTargetInfo->SetTarget(trackingMark.get());
    UpdateTracking(dt);
    ShowSpeed();
}

void UiHud::CheckAsset(AssetCheck& check) const {
    for (const MarkIcon& icon : markIconPs) {
        if (!check.Require(icon.rtDefault && icon.rtBoss, "the mark {} lacks a widget", EnumName(icon.type))) continue;
        const bool hasHitPoints = icon.type != MarkType::Item && icon.type != MarkType::Objective;
        for (const Ref<Object>& widget : {icon.rtDefault, icon.rtBoss}) {
            const bool hasGauge = widget->childCount() > Mark::kGaugeChild;
            check.Require(hasGauge && (hasHitPoints || !widget->child(Mark::kGaugeChild).activeSelf()),
                          "the third child of \"{}\" must be a gauge, and off without hit points", widget->name);
        }
    }
    for (const Object* tree : check.trees()) {
        for (const Actor* actor : tree->GetAllInChildren<Actor>(Inactive::Included)) {
            if (actor->markType == MarkType::None || FindIcon(actor->markType)) continue;
            check.Fail("{} cannot be targeted: the mark {} has no icon", actor->object().path(),
                       EnumName(actor->markType));
        }
    }
}

}  // namespace vantoria
