// The display's gauges, counters and notices.
#include "battle/hud/hud_texts.h"
#include "battle/hud/readouts.h"
#include "battle/hud/ui_hud.h"
#include "battle/hud/ui_image_number_item.h"
#include "battle/hud/ui_sequential.h"
#include "battle/stage/stage_progress.h"
#include "battle/story/tutorial.h"
#include "combat/flight/cam_effect.h"
#include "combat/flight/flight.h"
#include "engine/assets/localization.h"
#include "engine/audio/audio_source.h"
#include "engine/core/number_text.h"
#include "engine/device/screen.h"
#include "engine/physics/rigidbody.h"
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

constexpr float kKilometresAnHour = 3.6F;
constexpr float kBulletHoleSpread = 0.4F;  // Of the screen, to each side.
constexpr float kHurrySeconds = 10;

Object& PanelOf(const UiImageNumberItem& counter) {
    return *counter.object().parent();
}

}  // namespace

void UiHud::UpdateHp(Actor& actor, float current, float max, float delta) {
    if (!actor.isLocal) return;
    // A plane that still flies never reads 0.
    if (current > 0) current = std::max(current, 1.0F);
    img_hp->fillAmount = InverseLerp(0, max, current);
    txt_hp->SetText(GroupedText(current));
    if (delta < 0) ShowDamage();
}

void UiHud::ShowDamage() {
    if (CamEffect::ins) CamEffect::ins->DoHitShake(1, 1.5F, 1.5F, 0.03F, 10);
    uiBuffOverlay->ApplyDmgEffect();
    // Holes made behind a cut scene would all appear together at its end.
    if (!object().isActive()) return;

    Object& hole = PoolManager::ins->GetObjectFromPool(*bulletHoleP, *bulletHoleRoot);
    const Screen& screen = Screen::Get();
    const Vec2 place{scatter.Range(-screen.width(), screen.width()), scatter.Range(-screen.height(), screen.height())};
    RectTransform::Of(hole).anchoredPosition = place * kBulletHoleSpread;
    hole.SetLocalRotation(Euler(0, 0, scatter.Range(0.0F, 360.0F)));
}

void UiHud::UpdateBoost(Actor& actor, float current, float max) {
    if (!actor.isLocal) return;
    img_boost->fillAmount = InverseLerp(0, max, current);
    ShowFormatted(*txt_boost, "{}%", WholePercent(img_boost->fillAmount));
}

void UiHud::ShowSpeed() {
    ShowFormatted(*txt_speed, "{}km/h", static_cast<int>(length(localV->rg->velocity()) * kKilometresAnHour));
}

void UiHud::UpdateMissileWarning(float dt) {
    if (localV->followingMissiles.empty()) return uiImg_missile->object().SetActive(false);
    uiImg_missile->UpdateUiBlink(dt, *aSource, ac_missile);
}

void UiHud::ListenToStage() {
    StageProgress::onCounterShown.Subscribe(*this, &UiHud::ShowObjectiveCount);
    StageProgress::onCounter.Subscribe(*this, &UiHud::UpdateObjectiveCount);
    StageProgress::onObjective.Subscribe(*this, &UiHud::UpdateObjectiveText);
    StageProgress::onTimeShown.Subscribe(*this, &UiHud::ToggleLeftTime);
    StageProgress::onTimeLeft.Subscribe(*this, &UiHud::UpdateLeftTime);
    StageProgress::onTimeAdded.Subscribe(*this, &UiHud::LeftTimeAdded);
    StageProgress::onTargetsShown.Subscribe(*this, &UiHud::ToggleLeftTarget);
    StageProgress::onTargets.Subscribe(*this, &UiHud::UpdateLeftTarget);
    StageProgress::onKillsShown.Subscribe(*this, &UiHud::ToggleKill);
    StageProgress::onKills.Subscribe(*this, &UiHud::UpdateKill);
    StageProgress::onScored.Subscribe(*this, &UiHud::GetScore);
    StageProgress::onScore.Subscribe(*this, &UiHud::UpdateScore);
    StageProgress::onTargetShown.Subscribe(*this, &UiHud::RevealMark);
}

void UiHud::OnStageLoaded(Stage& stage) {
    UpdateScore(static_cast<int>(stage.exploitCurr), stage.step());
}

void UiHud::UpdateScore(int score, const Stage::Step* step) {
    uiNumber_score->UpdateSprites(score);
    const bool isScoreTheGoal = step && step->type == Stage::Step::Type::Exploit;
    uiNumber_scoreTarget->object().SetActive(isScoreTheGoal);
    if (!isScoreTheGoal) return;
    uiNumber_scoreTarget->UpdateSprites(step->targetCnt);
    ShowFormatted(*txt_objectiveCount, "{} / {}", score, step->targetCnt);
}

void UiHud::GetScore(int score) {
    uiGetScore->Get(score);
}

void UiHud::RevelScoreTarget(Object& target, float multi) {
    constexpr float kSeconds = 0.2F;
    target.SetLocalScale(Vec3{multi});
    Sequence(target).Append(TweenScale(target, endScaleScore, kSeconds)).Append(TweenScale(target, Vec3{0}, kSeconds));
}

void UiHud::ToggleLeftTime(bool isOn) {
    PanelOf(*uiNumber_leftT).SetActive(isOn);
}

void UiHud::UpdateLeftTime(float leftSec) {
    uiNumber_leftT->UpdateSprites(JMethod::ToMinuteAndSecondInt(leftSec));
    if (leftSec > kHurrySeconds) return;
    timeBlink.Kill();
    timeBlink = TweenFade(*uiNumber_leftT->object().Get<CanvasGroup>(), 0, 0.25F).From(1.0F).Loops(2, LoopType::Yoyo);
}

void UiHud::AddTime(float time) {
    LeftTimeAdded();
    UiSequential::ins->Add(UiSequential::Type::Notice, Translate("F1_AddTime", static_cast<int>(time)));
}

// From its resting size, or pops that overlap would leave the counter larger each time.
void UiHud::LeftTimeAdded() {
    timePop.Kill();
    timePop = TweenScale(uiNumber_leftT->object(), Vec3{1.2F}, 0.1F).From(Vec3{1}).Loops(2, LoopType::Yoyo);
}

void UiHud::ToggleLeftTarget(bool isOn) {
    PanelOf(*uiNumber_leftTarget).SetActive(isOn);
}

void UiHud::UpdateLeftTarget(int left, int total) {
    uiNumber_leftTarget->UpdateSprites(left);
    uiNumber_totlaTarget->UpdateSprites(total);
    ShowFormatted(*txt_objectiveCount, "{} / {}", left, total);
}

void UiHud::ToggleKill(bool isOn) {
    PanelOf(*uiNumber_kill).SetActive(isOn);
}

void UiHud::UpdateKill(int total) {
    uiNumber_kill->UpdateSprites(total);
}

void UiHud::ShowObjectiveCount(bool isOn) {
    txt_objectiveCount->object().SetActive(isOn);
}

void UiHud::UpdateObjectiveCount(int done, int total) {
    txt_objectiveCount->SetText(fmt::format("{} / {}", done, total));
}

void UiHud::UpdateObjectiveText(std::string_view text) {
    if (text.empty()) return;
    if (Stage::ins && Stage::ins->gameMode == GameMode::Scenario) objective_OBJ->SetActive(true);
    txt_objective->SetText(text);
}

void UiHud::GetReward(const Rewardable::Q& rQ) {
    uiItemSequential->Add(rQ);
}

void UiHud::ShowTutorial(const std::string& tutorialId) {
    TutorialManager::ins->Show(tutorialId);
}

}  // namespace vantoria
