/*
 * Turns events of the player's plane and of the stage into bars, numbers and short effects. Bind
 * attaches the hit point and boost handlers to one plane, while ListenToStage attaches the
 * counters to StageProgress once, at creation. Speed and the missile warning have no event here
 * and are read from the bound plane at each call, so Bind has to come before them. Several
 * counters write to the same objective text, where the latest write stands.
 */
#include "battle/hud/hud_gauges.h"

#include "battle/hud/hud_texts.h"
#include "battle/hud/readouts.h"
#include "battle/hud/ui_image_number_item.h"
#include "battle/hud/ui_sequential.h"
#include "battle/stage/stage_progress.h"
#include "combat/flight/cam_effect.h"
#include "combat/flight/flight.h"
#include "engine/assets/localization.h"
#include "engine/audio/audio_source.h"
#include "engine/core/number_text.h"
#include "engine/device/screen.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/jmethod.h"
#include "foundation/pool_manager.h"
#include "foundation/widgets/toast_stack.h"
#include "foundation/widgets/ui_text.h"

namespace vantoria {
namespace {

// From metres a second: 100 m/s reads as 360 km/h.
constexpr float kKilometresAnHour = 3.6F;
constexpr float kBulletHoleSpread = 0.4F;  // Of the screen, to each side.
// With this many seconds left or fewer, each update of the time makes it blink.
constexpr float kHurrySeconds = 10;

// Switching the parent takes whatever stands around the number along with it. The counter must
// have a parent, as the result is dereferenced unchecked.
Object& PanelOf(const UiImageNumberItem& counter) {
    return *counter.object().parent();
}

}  // namespace

void HudGauges::Describe(Type<HudGauges>& type) {
    type.Field("img_hp", &HudGauges::img_hp);
    type.Field("txt_hp", &HudGauges::txt_hp);
    type.Field("img_boost", &HudGauges::img_boost);
    type.Field("txt_boost", &HudGauges::txt_boost);
    type.Field("txt_speed", &HudGauges::txt_speed);
    type.Field("uiImg_missile", &HudGauges::uiImg_missile);
    type.Field("aSource", &HudGauges::aSource);
    type.Field("ac_missile", &HudGauges::ac_missile);
    type.Field("uiBuffOverlay", &HudGauges::uiBuffOverlay);
    type.Field("bulletHoleP", &HudGauges::bulletHoleP);
    type.Field("bulletHoleRoot", &HudGauges::bulletHoleRoot);
    type.Field("uiNumber_leftT", &HudGauges::uiNumber_leftT);
    type.Field("uiNumber_leftTarget", &HudGauges::uiNumber_leftTarget);
    type.Field("uiNumber_totlaTarget", &HudGauges::uiNumber_totlaTarget);
    type.Field("uiNumber_score", &HudGauges::uiNumber_score);
    type.Field("uiNumber_scoreTarget", &HudGauges::uiNumber_scoreTarget);
    type.Field("uiNumber_kill", &HudGauges::uiNumber_kill);
    type.Field("endScaleScore", &HudGauges::endScaleScore);
    type.Field("objective_OBJ", &HudGauges::objective_OBJ);
    type.Field("txt_objective", &HudGauges::txt_objective);
    type.Field("txt_objectiveCount", &HudGauges::txt_objectiveCount);
    type.Field("uiGetScore", &HudGauges::uiGetScore);
    type.Field("uiItemSequential", &HudGauges::uiItemSequential);
}

void HudGauges::OnCreate() {
    for (Object* hidden : {&uiImg_missile->object(), &*bulletHoleP, &*objective_OBJ}) hidden->SetActive(false);
    ListenToStage();
}

void HudGauges::Bind(Flight& flight) {
    // A plane that is set up again binds again.
    if (localV) {
        // Otherwise the plane bound before could go on driving the gauges.
        localV->OnHpChanged.Unsubscribe(*this);
        localV->OnBoostChanged.Unsubscribe(*this);
    }
    localV = flight;
    flight.OnHpChanged.Subscribe(*this, &HudGauges::UpdateHp);
    flight.OnBoostChanged.Subscribe(*this, &HudGauges::UpdateBoost);
    // The events tell of changes only, so the present values are shown by hand. The delta of 0
    // keeps this from counting as damage.
    UpdateHp(flight, flight.hpS->c, flight.hpS->m, 0);
    UpdateBoost(flight, flight.boostGauge().c, flight.boostGauge().m);
}

void HudGauges::UpdateHp(Actor& actor, float current, float max, float delta) {
    if (!actor.isLocal) return;
    // A plane that still flies never reads 0.
    if (current > 0) current = std::max(current, 1.0F);
    // Bar and text both use the raised value: 0.3 of 100 hit points fills 0.01 of the bar and
    // reads as 1.
    img_hp->fillAmount = InverseLerp(0, max, current);
    txt_hp->SetText(GroupedText(current));
    // Healing and a delta of 0 change the gauge without any effect.
    if (delta < 0) ShowDamage();
}

void HudGauges::ShowDamage() {
    if (CamEffect::ins) CamEffect::ins->DoHitShake(1, 1.5F, 1.5F, 0.03F, 10);
    // Comes before the check below, so the overlay is told of the hit even while the display is
    // inactive.
    uiBuffOverlay->ApplyDmgEffect();
    // Holes made behind a cut scene would all appear together at its end.
    if (!object().isActive()) return;

    Object& hole = PoolManager::ins->GetObjectFromPool(*bulletHoleP, *bulletHoleRoot);
    const Screen& screen = Screen::Get();
    // Each axis ranges over a full screen size both ways before the spread scales it down. At a
    // width of 1920, x ends up between -768 and 768.
    const Vec2 place{scatter.Range(-screen.width(), screen.width()), scatter.Range(-screen.height(), screen.height())};
    RectTransform::Of(hole).anchoredPosition = place * kBulletHoleSpread;
    hole.SetLocalRotation(Euler(0, 0, scatter.Range(0.0F, 360.0F)));
}

void HudGauges::UpdateBoost(Actor& actor, float current, float max) {
    if (!actor.isLocal) return;
    img_boost->fillAmount = InverseLerp(0, max, current);
    // Taken from the bar's fill and not from the raw values, so that the two agree: 30 of 120
    // fills a quarter and reads 25%.
    ShowFormatted(*txt_boost, "{}%", WholePercent(img_boost->fillAmount));
}

void HudGauges::ShowSpeed() {
    // The cast drops the fraction, so 100.9 m/s, which is 363.24 km/h, shows 363.
    ShowFormatted(*txt_speed, "{}km/h", static_cast<int>(length(localV->rg->velocity()) * kKilometresAnHour));
}

void HudGauges::UpdateMissileWarning(float dt) {
    // The image is hidden as soon as no missile follows. Otherwise each call moves the blink on by
    // dt, with its sound.
    if (localV->followingMissiles.empty()) return uiImg_missile->object().SetActive(false);
    uiImg_missile->UpdateUiBlink(dt, *aSource, ac_missile);
}

void HudGauges::ListenToStage() {
    // These events are static and belong to no single stage, so one subscription serves whichever
    // stage raises them.
    StageProgress::onCounterShown.Subscribe(*this, &HudGauges::ShowObjectiveCount);
    StageProgress::onCounter.Subscribe(*this, &HudGauges::UpdateObjectiveCount);
    StageProgress::onObjective.Subscribe(*this, &HudGauges::UpdateObjectiveText);
    StageProgress::onTimeShown.Subscribe(*this, &HudGauges::ToggleLeftTime);
    StageProgress::onTimeLeft.Subscribe(*this, &HudGauges::UpdateLeftTime);
    StageProgress::onTimeAdded.Subscribe(*this, &HudGauges::LeftTimeAdded);
    StageProgress::onTargetsShown.Subscribe(*this, &HudGauges::ToggleLeftTarget);
    StageProgress::onTargets.Subscribe(*this, &HudGauges::UpdateLeftTarget);
    StageProgress::onKillsShown.Subscribe(*this, &HudGauges::ToggleKill);
    StageProgress::onKills.Subscribe(*this, &HudGauges::UpdateKill);
    StageProgress::onScored.Subscribe(*this, &HudGauges::GetScore);
    StageProgress::onScore.Subscribe(*this, &HudGauges::UpdateScore);
}

void HudGauges::OnStageLoaded(Stage& stage) {
    // Shows the score the stage already holds, without waiting for the next scoring event.
    UpdateScore(static_cast<int>(stage.exploitCurr), stage.step());
}

void HudGauges::UpdateScore(int score, const Stage::Step* step) {
    uiNumber_score->UpdateSprites(score);
    // A null step is allowed and counts as having no score goal. The score itself is still
    // updated, but its target is hidden and the objective text left alone.
    const bool isScoreTheGoal = step && step->type == Stage::Step::Type::Exploit;
    uiNumber_scoreTarget->object().SetActive(isScoreTheGoal);
    if (!isScoreTheGoal) return;
    uiNumber_scoreTarget->UpdateSprites(step->targetCnt);
    ShowProgress(*txt_objectiveCount, score, step->targetCnt);
}

void HudGauges::GetScore(int score) {
    uiGetScore->Get(score);
}

void HudGauges::RevelScoreTarget(Object& target, float multi) {
    constexpr float kSeconds = 0.2F;
    target.SetLocalScale(Vec3{multi});
    // Goes from multi to endScaleScore and then to nothing, 0.2 seconds each. The target ends at
    // scale 0 but stays active.
    Sequence(target).Append(TweenScale(target, endScaleScore, kSeconds)).Append(TweenScale(target, Vec3{0}, kSeconds));
}

void HudGauges::ToggleLeftTime(bool isOn) {
    PanelOf(*uiNumber_leftT).SetActive(isOn);
}

void HudGauges::UpdateLeftTime(float leftSec) {
    uiNumber_leftT->UpdateSprites(JMethod::ToMinuteAndSecondInt(leftSec));
    if (leftSec > kHurrySeconds) return;
    // An update can arrive while the last blink still runs. Ending that one and starting from full
    // opacity keeps two fades from pulling at the same alpha.
    timeBlink.Kill();
    timeBlink = TweenFade(*uiNumber_leftT->object().Get<CanvasGroup>(), 0, 0.25F).From(1.0F).Loops(2, LoopType::Yoyo);
}

void HudGauges::AddTime(float time) {
    // Gives the same pop as the stage's own event, and adds a notice in whole seconds: 12.7 is
    // announced as 12.
    LeftTimeAdded();
    UiSequential::ins->Add(UiSequential::Type::Notice, Translate("F1_AddTime", static_cast<int>(time)));
}

// From its resting size, or pops that overlap would leave the counter larger each time.
void HudGauges::LeftTimeAdded() {
    timePop.Kill();
    timePop = TweenScale(uiNumber_leftT->object(), Vec3{1.2F}, 0.1F).From(Vec3{1}).Loops(2, LoopType::Yoyo);
}

void HudGauges::ToggleLeftTarget(bool isOn) {
    PanelOf(*uiNumber_leftTarget).SetActive(isOn);
}

void HudGauges::UpdateLeftTarget(int left, int total) {
    uiNumber_leftTarget->UpdateSprites(left);
    uiNumber_totlaTarget->UpdateSprites(total);
    // Shares its text with UpdateObjectiveCount and with a score goal in UpdateScore.
    ShowProgress(*txt_objectiveCount, left, total);
}

void HudGauges::ToggleKill(bool isOn) {
    PanelOf(*uiNumber_kill).SetActive(isOn);
}

void HudGauges::UpdateKill(int total) {
    uiNumber_kill->UpdateSprites(total);
}

void HudGauges::ShowObjectiveCount(bool isOn) {
    txt_objectiveCount->object().SetActive(isOn);
}

void HudGauges::UpdateObjectiveCount(int done, int total) {
    ShowProgress(*txt_objectiveCount, done, total);
}

void HudGauges::UpdateObjectiveText(std::string_view text) {
    // An empty text leaves the previous objective standing.
    if (text.empty()) return;
    // Outside a scenario the text is still set, but the panel is not switched on here.
    if (Stage::ins && Stage::ins->gameMode == GameMode::Scenario) objective_OBJ->SetActive(true);
    txt_objective->SetText(text);
}

void HudGauges::GetReward(const Rewardable::Q& rQ) {
    uiItemSequential->Add(rQ);
}

}  // namespace vantoria
