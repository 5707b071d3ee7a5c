// The whale's acts.
#include "battle/time_attack/behemoth.h"

#include "battle/director/gm.h"
#include "battle/hud/readouts.h"
#include "battle/hud/ui_hud.h"
#include "battle/result/ui_result.h"
#include "battle/time_attack/flow_manager.h"
#include "battle/time_attack/sky_whale.h"
#include "combat/flight/flight.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"

namespace vantoria {
namespace {

constexpr int kDepth = 2;
constexpr Vec3 kFullSize{3}, kVanished{0.001F};
constexpr Vec3 kWhirlSize{100, 200, 100}, kFlashSize{500}, kStormSize{600, 300, 600};
// kJumpDepth is added to the whale's own z, while kPortalEndDepth is the z coordinate that
// SweepPortal moves to, wherever the whale is.
constexpr float kJumpDepth = 300, kPortalEndDepth = 600;

// Seconds from the start of an act,
constexpr float kJumpsAt = 1, kPassesAt = 3, kStormMovesAt = 3.5F, kEntranceClosesAt = 6, kWreckVanishesAt = 6;
// and how long things take.
constexpr float kPortalSeconds = 3, kSnapSeconds = 0.3F, kVanishSeconds = 0.1F, kCameraSeconds = 0.9F;
constexpr float kClosingBurstSeconds = 0.1F, kSmokeSeconds = 4;

constexpr float kFallDrag = 0.1F;

Flight* Player() {
    return dynamic_cast<Flight*>(GM::ins->lVehicle.get());
}

}  // namespace

void Behemoth::Describe(Type<Behemoth>& type) {
    type.Field("FireObject", &Behemoth::FireObject);
    type.Field("BehemothSpawnParticle1", &Behemoth::BehemothSpawnParticle1);
    type.Field("BehemothSpawnParticle2", &Behemoth::BehemothSpawnParticle2);
    type.Field("BehemothSpawnParticle3", &Behemoth::BehemothSpawnParticle3);
    type.Field("deathExplosions", &Behemoth::deathExplosions);
    type.Field("Explosion6", &Behemoth::Explosion6);
    type.Field("LeftpropellerTr", &Behemoth::LeftpropellerTr);
    type.Field("RightpropellerTr", &Behemoth::RightpropellerTr);
    type.Field("Turrets", &Behemoth::Turrets);
    type.Field("LocTemp", &Behemoth::LocTemp);
    type.Field("RotTemp", &Behemoth::RotTemp);
    type.Field("arrivalPortal", &Behemoth::arrivalPortal);
    type.Field("departurePortal", &Behemoth::departurePortal);
    type.Field("onAppear", &Behemoth::onAppear);
    type.Field("onFlee", &Behemoth::onFlee);
    // SkyWhale::CheckAsset looks for these three actions by name, as in "Behemoth.DestroyAct", so
    // a new name here must be matched there and in the bindings.
    type.Action("DestroyAct", &Behemoth::DestroyAct);
    type.Action("ComponentDestroyer", &Behemoth::ComponentDestroyer);
    type.Action("DestroyWings", &Behemoth::DestroyWings);
    type.Check(&Behemoth::CheckAsset);
}

// Covers what the acts later dereference without a test: the first child, its Animator in
// DestroyWings, the effects and the turrets.
void Behemoth::CheckAsset(AssetCheck& check) const {
    const auto areSet = [](const auto& refs) { return std::ranges::all_of(refs, [](auto& ref) { return bool(ref); }); };
    check.Require(object().Get<SkyWhale>() && object().Get<Rigidbody>(), "it needs a SkyWhale and a Rigidbody");
    check.Require(object().childCount() > 0 && object().child(0).Get<Animator>(),
                  "its first child must be the body, with the animator of the propellers");
    check.Require(areSet(looseEffects()) && areSet(deathExplosions), "an effect is missing");
    check.Require(FireObject && LeftpropellerTr && RightpropellerTr && areSet(Turrets), "a part to burn is missing");
}

std::array<Ref<ParticleSystem>, 4> Behemoth::looseEffects() const {
    return {BehemothSpawnParticle1, BehemothSpawnParticle2, BehemothSpawnParticle3, Explosion6};
}

void Behemoth::OnCreate() {
    ins = this;
    whale = object().Get<SkyWhale>();
}

// Whatever the stage's multipliers have made of the stat.
void Behemoth::OnActorStarted() {
    Stat::S& hp = *whale->hpS;
    hp.m = hp.c = kHitPoints;
    // kHitPoints is a float, so this gives 0.00002 and not the 0 of an integer division.
    hp.mR = 1 / kHitPoints;
}

void Behemoth::OnUpdate() {
    if (!hasScreen) return;
    if (GM::ins->hasEnded()) return ReturnScreen();
    // While the clock stands still, a boss's introduction may have the camera.
    if (Time::deltaTime() > 0) HoldScreen();
}

// A whale switched off in the middle of an act must still hand back the camera and end the
// player's shelter. ReturnScreen uses GM without a test, so its presence is checked here.
void Behemoth::OnDisable() {
    if (hasScreen && GM::ins && GM::ins->isActiveAndEnabled()) ReturnScreen();
}

// StartBehemothComing took these effects out of the whale's hierarchy, so they do not go with it
// and are destroyed by hand.
void Behemoth::OnDestroy() {
    for (const Ref<ParticleSystem>& effect : looseEffects()) {
        if (effect) effect->object().Destroy();
    }
}

// Keeps isFighting in step with the act, so that SkyWhale cruises and takes hits only while
// Fighting. In the other acts the tweens or the fall move it.
void Behemoth::Begin(Act next) {
    act = next;
    whale->isFighting = act == Act::Fighting;
}

void Behemoth::StartBehemothComing() {
    Begin(Act::Entering);
    // Uses up the flag that SendWhale copied from TAMRunAway. The flow manager's own flag is
    // cleared too, or the whale that follows a killed one would pass for a returning one.
    isReturning = std::exchange(RunAway, false);
    if (isReturning) TimeAttackFlowManager::ins->TAMRunAway = false;
    TakeScreen();

    // These must not shrink with the whale. Its body sleeps until it is through, or the turrets would fire from thin
    // air.
    for (const Ref<ParticleSystem>& effect : looseEffects()) effect->object().SetParent(nullptr);
    object().child(0).SetActive(false);
    object().SetLocalScale(kVanished);

    OpenPortal(arrivalPortal);
    Jump(kJumpDepth);
    DelayedCall(object(), kPassesAt, [this] { Appear(); });
    TweenScale(object(), kFullSize, kSnapSeconds).Delay(kPassesAt).OnComplete([this] { Phase3(); });
    SweepPortal(-kPortalEndDepth);
    ClosePortal(kEntranceClosesAt);
}

void Behemoth::Appear() {
    object().child(0).SetActive(true);
    onAppear.Invoke();
    if (!isReturning) return;
    // FirePos has one entry for each turret lost. With 3 entries and 8 turrets DamageIndex becomes
    // 3, so the next to go is Turrets[3].
    const TimeAttackFlowManager& flow = *TimeAttackFlowManager::ins;
    // What it loses from here on are turrets it still has.
    DamageIndex = static_cast<int>(std::min(flow.FirePos.size(), Turrets.size()));
    Run(BurnLostTurrets(flow.FirePos.size()));
    if (flow.LastBehemothHP > 0) whale->Resume(flow.LastBehemothHP);
}

// Does not take the screen, so the player keeps flying and the steps that depend on hasScreen are
// skipped. LastBehemothHP and TAMRunAway stay with the flow manager for the next whale; FirePos
// was filled earlier, turret by turret.
void Behemoth::RunAwayAct() {
    if (act != Act::Fighting) return;
    Begin(Act::Fleeing);
    TimeAttackFlowManager& flow = *TimeAttackFlowManager::ins;
    RunAway = flow.TAMRunAway = true;
    flow.LastBehemothHP = whale->hpS->c;

    onFlee.Invoke();
    OpenPortal(departurePortal);
    Jump(-kJumpDepth);
    TweenScale(object(), kVanished, kSnapSeconds).Delay(kPassesAt).OnComplete([this] { Phase3(); });
    SweepPortal(kPortalEndDepth);
    ClosePortal(kStormMovesAt);
}

// Reached through SkyWhale's onKilled. The body stops being kinematic here because IEnum_onDestroy
// adds the fall's velocity and spin right after this returns. LastBehemothHP is zeroed so that the
// next whale does not resume with what an earlier flight stored.
void Behemoth::DestroyAct() {
    if (act != Act::Fighting) return;
    Begin(Act::Dying);
    TimeAttackFlowManager::ins->LastBehemothHP = 0;
    UiHud::ins->uiBuffOverlay().ApplyDmgEffect();
    TakeScreen();

    Rigidbody& body = *whale->rg;
    body.SetKinematic(false);
    body.drag = body.angularDrag = kFallDrag;
    for (const Ref<ParticleSystem>& explosion : deathExplosions) explosion->Play();
    Explosion6->object().SetPosition(object().position());
    Explosion6->Play();
    TweenScale(object(), kVanished, kVanishSeconds).Delay(kWreckVanishesAt).OnComplete([this] { EndPhase(); });
}

// Growth starts from scale 1 because the entrance leaves the flash and the storm at full size for
// the flight. Only the whirl's tween reports back: after 3 seconds it calls Phase2, which plays
// the flash.
void Behemoth::OpenPortal(Vec3 offset) {
    const auto grow = [&](ParticleSystem& effect, Vec3 size) {
        effect.object().SetPosition(object().position() + offset);
        return TweenScale(effect.object(), size, kPortalSeconds).From(Vec3{1});
    };
    grow(*BehemothSpawnParticle1, kWhirlSize).OnComplete([this] { Phase2(); });
    grow(*BehemothSpawnParticle2, kFlashSize);
    grow(*BehemothSpawnParticle3, kStormSize);
    BehemothSpawnParticle1->Play();
    BehemothSpawnParticle3->Play();
}

// The target is worked out at the call and not after the delay. That holds because the whale does
// not cruise outside Fighting.
void Behemoth::Jump(float depth) {
    TweenMoveAxis(object(), kDepth, object().position().z + depth, kSnapSeconds).Delay(kJumpsAt);
}

// The portal passes along the whale, with the storm trailing after it.
void Behemoth::SweepPortal(float toDepth) {
    const auto sweep = [toDepth](ParticleSystem& effect, float delay) {
        TweenMoveAxis(effect.object(), kDepth, toDepth, kPortalSeconds).Delay(delay).Eased(Ease::InOutSine);
    };
    sweep(*BehemothSpawnParticle1, kPassesAt);
    sweep(*BehemothSpawnParticle3, kStormMovesAt);
}

// This also ends the act: in the entrance and the flight, the completed shrinking is what calls
// EndPhase. The death calls it from its own tween.
void Behemoth::ClosePortal(float afterSeconds) {
    TweenScale(BehemothSpawnParticle1->object(), Vec3{1}, kSnapSeconds).Delay(afterSeconds).OnComplete([this] {
        EndPhase();
    });
}

void Behemoth::Phase2() {
    BehemothSpawnParticle2->Play();
}

void Behemoth::Phase3() {
    BehemothSpawnParticle2->Stop();
    if (hasScreen) GM::ins->SetBehemothCanvas(true);
}

// Explosion6 is among the loose effects, so it has to be played after the loop that stops them. It
// has no parent to carry it and is moved to the whale first.
void Behemoth::EndPhase() {
    for (const Ref<ParticleSystem>& effect : looseEffects()) effect->Stop();
    for (const Ref<ParticleSystem>& explosion : deathExplosions) explosion->Stop();
    Explosion6->object().SetPosition(object().position());
    Explosion6->Play();
    EndPlayBehemothAct();
}

void Behemoth::EndPlayBehemothAct() {
    // Stopped in the frame that it is played in, it would show nothing.
    DelayedCall(Explosion6->object(), kClosingBurstSeconds, [burst = Explosion6] { burst->Stop(); });
    const bool wasEntering = act == Act::Entering;
    if (wasEntering) {
        Begin(Act::Fighting);
    } else {
        Leave();
    }
    Stage::ins->OnStepStart0();
    if (hasScreen) ReturnScreen();
    if (wasEntering) UiHud::ins->uiBuffOverlay().ApplyDmgEffect();
}

// Frees the whale's place in the count and restarts the interval at its departure: gone at 200
// with an interval of 150, it is followed at 350 at the earliest. After a flight FirePos is kept
// for the return.
void Behemoth::Leave() {
    const bool isKilled = act == Act::Dying;
    Begin(Act::Gone);
    RunAway = false;
    DestroyTurrets(isKilled);
    TimeAttackFlowManager& flow = *TimeAttackFlowManager::ins;
    flow.BehemothLastSpawnTime = flow.SpawnTimer;
    --flow.BehemothNum;
    if (isKilled) {
        GM::ins->killedWhale = true;
        flow.FirePos.clear();  // The next whale is another one, and unhurt.
    }
    UiHud::ins->RemoveMark(*whale);

    object().child(0).SetActive(false);
    DelayedCall(object(), kSmokeSeconds, [this, isKilled] {
        object().SetActive(false);
        if (isKilled) object().Destroy();
    });
}

void Behemoth::TakeScreen() {
    PlayBehemothAct = false;
    if (GM::ins->hasEnded()) return;
    hasScreen = true;
    UiHud& hud = *UiHud::ins;
    hud.OnPress_weapon0(false);
    hud.OnPress_weapon1(false);
    hud.hitMarkRt->SetActive(false);
    GM::ins->SetCanvas(false);
    if (Flight* player = Player()) {
        player->useCam = false;
        player->isSheltered = true;
    }

    cameraFrom = GM::ins->camTr->pose();
    cameraGoal = {object().position() + LocTemp, Euler(RotTemp)};
    cameraSeconds = 0;
}

// Every frame, as a boss's introduction in the middle of the act leaves the display on and the camera elsewhere.
void Behemoth::HoldScreen() {
    GM::ins->SetCanvas(false);
    cameraSeconds += Time::deltaTime();
    // The blend is fast at first: halfway, at 0.45 seconds, OutQuad gives 0.75. From 0.9 seconds
    // on the clamp holds the camera at its goal.
    const float blend = Evaluate(Ease::OutQuad, Clamp01(cameraSeconds / kCameraSeconds));
    GM::ins->camTr->SetPose(
        {Lerp(cameraFrom.position, cameraGoal.position, blend), Lerp(cameraFrom.rotation, cameraGoal.rotation, blend)});
}

// The director keeps the camera of a plane that has been shot down, and the display off behind the result.
void Behemoth::ReturnScreen() {
    hasScreen = false;
    GM::ins->SetBehemothCanvas(false);
    GM::ins->SetCanvas(!UiResult::ins || !UiResult::ins->isShown);
    Flight* player = Player();
    if (!player) return;
    player->isSheltered = false;
    player->useCam = player->IsAlive();
}

}  // namespace vantoria
