// The display's fields, its life and its frame.
#include "battle/hud/ui_hud.h"

#include "battle/controls/hud_buttons.h"
#include "battle/hud/readouts.h"
#include "battle/hud/time_attack_panels.h"
#include "battle/hud/ui_target_info.h"
#include "battle/stage/stage_progress.h"
#include "battle/story/tutorial.h"
#include "combat/flight/flight.h"
#include "engine/audio/audio_source.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/widgets/ui_text.h"

namespace vantoria {

// Registers the fields and actions in three groups, and CheckAsset as the check of the asset's
// contents.
void UiHud::Describe(Type<UiHud>& type) {
    DescribeMarks(type);
    DescribeTargeting(type);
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
    type.Field("ac_hit", &UiHud::ac_hit);
    type.Action("OnClick_setTarget", &UiHud::OnClick_setTarget);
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
    // No frame runs until OnCreateLocalFlight has a plane to show and enables the display.
    SetEnabled(false);
    gauges = object().Get<HudGauges>();
    buttons = object().Get<HudButtons>();
    timeAttack = object().Get<TimeAttackPanels>();
    BattleRoster::onActorDestroyed.Subscribe(*this, &UiHud::OnRosterDeath);
    StageProgress::onTargetShown.Subscribe(*this, &UiHud::RevealMark);
    StageProgress::onCutSceneEnded.Subscribe(*this, &UiHud::OnCutSceneEnded);
    cam = camTr->GetInChildren<Camera>();
    lockTxtTr = RectTransform::Of(txt_lock->object());
    // Remembers where the layout has the accuracy text, before anything moves it, so that it can
    // be put back there.
    besideTarget = RectTransform::Of(txt_accuracy->object()).anchoredPosition.x;
    for (Object* hidden : {&circleRt->object(), &txt_lock->object(), &trackingMarkRt->object(), &*hitMarkRt}) {
        hidden->SetActive(false);
    }
    // The templates may stand in the scene themselves; only the copies that marks take from the
    // pool are to be seen.
    for (const MarkIcon& icon : markIconPs) {
        icon.rtDefault->SetActive(false);
        icon.rtBoss->SetActive(false);
    }
}

// Gauges and buttons are bound before the display is enabled, so its first frame finds them ready.
// It may be called again for a new plane, as after a cut scene.
void UiHud::OnCreateLocalFlight(Flight& flight) {
    localV = flight;
    gauges->Bind(flight);
    buttons->Bind(flight);
    SetEnabled(true);
}

// Without a plane the present binding stays as it is. The hit mark goes out in either case, so
// none is left over from before the scene.
void UiHud::OnCutSceneEnded(Flight* plane) {
    if (plane) OnCreateLocalFlight(*plane);  // A consumable's cool-down was cut off with the plane.
    hitMarkRt->SetActive(false);
}

void UiHud::Reset() {
    // Without a stage the score is shown with no step to measure it against.
    UpdateScore(0, Stage::ins ? Stage::ins->step() : nullptr);
    // This alone stops the frame's work: the component stays enabled, but OnLateUpdate returns
    // until a plane is bound again.
    localV = nullptr;
    buttons->Unbind();
    trackingMark = nullptr;
    enemyMarks.clear();
    BattleRoster::ins->Clear();
    weapons.clear();
}

// The order matters. Marks are updated first, since targeting relies on what they found out this
// frame, such as isLOS and canTracking. The target is chosen before the info panel and the
// tracking use it, so both show the same one. Texts are cleared last of these, because
// KeepTextClear measures them where they finally stand, and Mark::Update has just put them back in
// their usual places.
void UiHud::OnLateUpdate() {
    if (!localV) return;
    const float dt = Time::deltaTime();
    UpdateMarks(dt);
    gauges->UpdateMissileWarning(dt);
    if (isAutoTargeting) UpdateAutoTargeting(dt);
    // Passed on every frame, null included, so the panel also learns that the target is gone.
    uiTargetInfo->SetTarget(trackingMark.get());
    UpdateTracking(dt);
    KeepTextsClear();
    gauges->ShowSpeed();
}

// Valid only after OnCreate has found the gauges.
UiBuffOverlay& UiHud::uiBuffOverlay() const {
    return *gauges->uiBuffOverlay;
}

void UiHud::ShowTutorial(const std::string& tutorialId) {
    TutorialManager::ins->Show(tutorialId);
}

// Checks two things: that each icon row has both widgets with a gauge where Mark looks for it, and
// that each actor with a mark type has a row for it.
void UiHud::CheckAsset(AssetCheck& check) const {
    for (const MarkIcon& icon : markIconPs) {
        // The loop below reads both widgets, so a row that lacks one is reported and passed over.
        if (!check.Require(icon.rtDefault && icon.rtBoss, "the mark {} lacks a widget", EnumName(icon.type))) continue;
        // Items and objectives have no hit points to show, so their gauge must be switched off.
        const bool hasHitPoints = icon.type != MarkType::Item && icon.type != MarkType::Objective;
        for (const Ref<Object>& widget : {icon.rtDefault, icon.rtBoss}) {
            // The gauge is child 2, so a widget needs at least three children. The check below
            // asks for the count first and so never reads a child that isn't there.
            const bool hasGauge = widget->childCount() > Mark::kGaugeChild;
            check.Require(hasGauge && (hasHitPoints || !widget->child(Mark::kGaugeChild).activeSelf()),
                          "the third child of \"{}\" must be a gauge, and off without hit points", widget->name);
        }
    }
    for (const Object* tree : check.trees()) {
        // Inactive actors count too, as they may be switched on during the battle.
        for (const Actor* actor : tree->GetAllInChildren<Actor>(Inactive::Included)) {
            // An actor of type None is meant to go without a mark and passes.
            if (actor->markType == MarkType::None || FindIcon(actor->markType)) continue;
            check.Fail("{} cannot be targeted: the mark {} has no icon", actor->object().path(),
                       EnumName(actor->markType));
        }
    }
}

}  // namespace vantoria
