// What a stage can put on between its steps: a cinematic, a slow look at an actor, and a count-down.
#include "battle/director/gm.h"
#include "battle/hud/ui_image_number_item.h"
#include "battle/stage/stage.h"
#include "battle/stage/stage_progress.h"
#include "battle/story/cinematic_player.h"
#include "combat/flight/flight.h"
#include "engine/assets/templates.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"

namespace vantoria {
namespace {

constexpr float kDepthBehindCinematic = -3;
constexpr float kFocusSeconds = 5;
constexpr float kFocusTimeScale = 0.3F;
constexpr float kFocusApproachPerSecond = 0.02F;
// In the actor's own axes this comes to (-2.8, 1, 8), as the goal below turns it by the actor's
// rotation.
constexpr Vec3 kFocusOffset = Vec3{-7, 2.5F, 20} * 0.4F;
constexpr int kCountChild = 1, kGoChild = 3;

void SetBattleCameraDepth(float depth) {
    GM::ins->camTr->GetInChildren<Camera>()->depth = depth;
}

// Does nothing when the player's vehicle is missing or is not a Flight.
void LendCamera(bool isLent) {
    if (auto* plane = dynamic_cast<Flight*>(GM::ins->lVehicle.get())) plane->useCam = !isLent;
}

// The veil is black after 1 second, stays so until 3, and is clear again at 4.4. A scene without a
// "FadeIn" object goes without the fade.
void FadeThroughBlack() {
    Object* veil = World::Get().Find("FadeIn");
    if (!veil) return;
    Image& image = *veil->Get<Image>();
    TweenColor(image, kBlack, 1);
    TweenScale(*veil, {1, veil->localScale().y, veil->localScale().z}, 0.1F);
    TweenColor(image, kClear, 1.4F).Delay(3);
}

void Pulse(Object& object, float outSeconds, float backSeconds) {
    TweenScale(object, Vec3{3}, outSeconds);
    TweenScale(object, Vec3{1}, backSeconds).Delay(backSeconds);
}

}  // namespace

void Stage::StartCinematic(int index, bool playAfter, int _stepidx, bool needFade, std::function<void()> action,
                           Actor* _actor) {
    // Index 12 with step 0 loads "Cinematics/Cinematic12", and with step 2
    // "Cinematics/Cinematic12_2".
    const std::string suffix = _stepidx == 0 ? "" : fmt::format("_{}", _stepidx);
    _Cinema = Templates::Get().Load(fmt::format("Cinematics/Cinematic{}{}", index, suffix)).Instantiate();

    auto& player = *_Cinema->Get<CinmetaicPlayer>();
    const Ref<Flight> plane = dynamic_cast<Flight*>(GM::ins->lVehicle.get());
    GM::ins->SetCanvas(false);
    player.flight = plane;
    if (plane) plane->object().SetActive(false);
    SetBattleCameraDepth(kDepthBehindCinematic);
    if (needFade) FadeThroughBlack();

    // Runs when the cinematic is over. Without playAfter the plane and the display stay off, the
    // actor is passed on as the one destroyed, and the action is not called.
    player.SetEndEvent([this, playAfter, plane, action = std::move(action), actor = Ref(_actor)] {
        // Comes before the step is completed, because this flag holds every step and the end of
        // the stage.
        SequncePlaying = false;
        if (playAfter) ReturnFromCinematic(plane.get());
        if (step()) step()->OnAcomplished(playAfter ? nullptr : actor.get());
        if (playAfter && action) action();
    });
    if (auto* animator = _Cinema->Get<Animator>()) animator->SetInteger("index", index);
}

// Before the next step starts, as that may take the display away again.
void Stage::ReturnFromCinematic(Flight* plane) {
    // Without a plane just this part is skipped. The camera, the display and the cinematic are
    // still put back, and the listeners get null.
    if (plane) {
        plane->object().SetActive(true);
        plane->Rpc_useWeapon(0, false, 0);
        plane->Rpc_useWeapon(1, false, 0);
    }
    StageProgress::onCutSceneEnded.Raise(plane);
    SetBattleCameraDepth(0);
    GM::ins->SetCanvas(true);
    _Cinema->SetActive(false);
}

Routine Stage::ActForFocus(Ref<Actor> TargetActor, std::function<void()> Dosomething) {
    // Tested before anything is changed, so there is nothing to undo on this way out.
    if (!TargetActor || hasEnded()) co_return;
    GM& gm = *GM::ins;
    gm.SetCanvas(false);
    LendCamera(true);
    gm.SetTimeScale(kFocusTimeScale);
    Time::SetStepLength(GM::kSlowStepLength);

    // Worked out once, so the camera drifts towards a fixed point while it keeps turning to the
    // moving actor.
    const Vec3 goal = TargetActor->tr().position() + TargetActor->tr().rotation() * kFocusOffset;
    // Counts real time. At a time scale of 0.3, five seconds of game time would last almost 17.
    for (float t = Time::unscaledDeltaTime(); t <= kFocusSeconds; t += Time::unscaledDeltaTime()) {
        // The share of the remaining way grows with time, from almost nothing to a tenth per frame
        // at 5 seconds, which gives a soft start.
        gm.camTr->SetPosition(Lerp(gm.camTr->position(), goal, t * kFocusApproachPerSecond));
        // The actor can be gone before the five seconds are over, so the reference is tested in
        // each frame.
        if (TargetActor) gm.camTr->LookAt(TargetActor->tr().drawnPose().position);
        co_await NextFrame{};
        // Once the stage has ended, the speed, camera and display stay as set above, and
        // Dosomething is not called.
        if (hasEnded()) co_return;
    }
    gm.SetTimeScale(1);
    Time::SetStepLength(fixedDT);
    LendCamera(false);
    gm.SetCanvas(true);
    if (Dosomething) Dosomething();
}

// Shows the number first and then lowers it, so a WaitingTime of 3 shows 3, 2 and 1 over three
// calls. Fractions are cut off.
void Stage::OnCompleteSecond() {
    Object& count = TempCanva->child(kCountChild);
    count.Get<UiImageNumberItem>()->UpdateSprites(static_cast<int>(WaitingTime));
    Pulse(count, 0.3F, 0.3F);
    WaitingTime -= 1;
}

void Stage::OnCompleteTotal() {
    GM::ins->SetCanvas(true);
    TempCanva->child(kCountChild).SetActive(false);
    Object& go = TempCanva->child(kGoChild);
    go.SetActive(true);
    Pulse(go, 0.1F, 0.2F);
    // The overlay closes 2.5 seconds from here. The stage may be gone by then, hence the reference
    // instead of a bare pointer.
    TweenFade(*go.Get<Image>(), 0, 0.5F).Delay(2).OnComplete([stage = Ref(this)] {
        if (stage) stage->OnCompelete02();
    });
}

void Stage::OnCompelete02() {
    TempCanva->SetActive(false);
}

}  // namespace vantoria
