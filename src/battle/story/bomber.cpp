/*
 * Stages the run with tweens for the movement and routines that poll positions every 0.05 seconds
 * for the cues. StartBomberSquence starts the flight and the first routine, which watches the
 * distance to the release point, lets the bomb go and hands over to a second routine that watches
 * its height and sets off the blast. The shots are changed through camera depths alone.
 * StartBomberSquence has to come first, as it stores the resting place of Cam3 that the shaking
 * later works from. ClearUp is a separate call.
 */
#include "battle/story/bomber.h"

#include "battle/director/gm.h"
#include "battle/hud/ui_hud.h"
#include "combat/metres.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"

namespace vantoria {
namespace {

constexpr float kSecondsPerCheck = 0.05F;
// Both are compared with the distance that is left, so the larger one is reached first: the cut
// comes below 200 and the release below 90.
constexpr int kSecondShotMetres = 200, kReleaseMetres = 90;
constexpr int kAlongZ = 2;
constexpr float kFirstShotEndsAt = -12;
constexpr float kFallSeconds = 8;
// Measured from the level of TargetHeight, not from the world's zero. The burst lies 100 units
// below that level.
constexpr float kThirdShotHeight = 50, kBurstHeight = -100;

// Counted from the detonation, the flash shrinks from 0 to 0.3 seconds, the fireball grows from 1
// to 4, the view shakes from 0 to 3 and the screen whitens from 2 to 8.
constexpr float kFlashSize = 400, kFlashSeconds = 0.3F;
constexpr float kFireballSize = 4000, kFireballDelay = 1, kFireballSeconds = 3;
constexpr float kShakeAmount = 1, kShakeSeconds = 3;
constexpr float kWhiteOutDelay = 2, kWhiteOutSeconds = 6, kClearingSeconds = 1.5F;

// Of the cameras. The highest is drawn last, and so is the one that is seen.
constexpr int kShowing = 0, kStandingBy = -1, kWaiting = -2, kBehindAll = -3;

// Repeating the same cut changes nothing, so the polling loops may call it at every check.
void Cut(Camera& from, Camera& to) {
    from.depth = kStandingBy;
    to.depth = kShowing;
}

// Null when the scene has no such object or it carries no image. Callers then go on without the
// white-out.
Image* FindVeil() {
    const Object* veil = World::Get().Find("FadeIn");
    return veil ? veil->Get<Image>() : nullptr;
}

}  // namespace

void Bomber::Describe(Type<Bomber>& type) {
    type.Field("TargetPos", &Bomber::TargetPos);
    type.Field("ActionPos", &Bomber::ActionPos);
    type.Field("bombGoal", &Bomber::bombGoal);
    type.Field("Speed", &Bomber::Speed);
    type.Field("TargetHeight", &Bomber::TargetHeight);
    type.Field("bombObject", &Bomber::bombObject);
    type.Field("explotionObject", &Bomber::explotionObject);
    type.Field("Cam1", &Bomber::Cam1);
    type.Field("Cam2", &Bomber::Cam2);
    type.Field("Cam3", &Bomber::Cam3);
    type.Action("StartBomberSquence", &Bomber::StartBomberSquence);
    type.Action("ClearUp", &Bomber::ClearUp);
    type.Check(&Bomber::CheckAsset);
}

// With no parent the point is already in world space.
Vec3 Bomber::InWorld(Vec3 point) const {
    return object().parent() ? object().parent()->TransformPoint(point) : point;
}

void Bomber::StartBomberSquence() {
    originPos = Cam3->object().localPosition();
    UiHud::ins->object().SetActive(false);
    Fly();

    // The battle's own camera goes below the three of the run, and Cam3 below the other two until
    // its cut.
    GM::ins->camTr->GetInChildren<Camera>()->depth = kBehindAll;
    Cam3->depth = kWaiting;
    Cut(*Cam2, *Cam1);
    // Takes as long as the first leg of the flight, and is linear like it, so the two keep step.
    TweenLocalMoveAxis(Cam1->object(), kAlongZ, kFirstShotEndsAt, Speed).Eased(Ease::Linear);
    Run(BomberSquence());
}

// Each leg joins a move with a turn of the same length, so a whole flight lasts twice Speed: 26
// seconds at the default 13. Both end points are turned into world space once, before the plane
// moves.
void Bomber::Fly() {
    Object& plane = object();
    const Vec3 release = InWorld(ActionPos), exit = InWorld(TargetPos);
    Sequence(plane)
        .Append(TweenMove(plane, release, Speed).Eased(Ease::Linear))
        .Join(TweenRotation(plane, LookRotation(release - plane.position()), Speed))
        .Append(TweenMove(plane, exit, Speed).Eased(Ease::Linear))
        .Join(TweenRotation(plane, LookRotation(exit - plane.position()), Speed));
}

Routine Bomber::BomberSquence() {
    int metres = kSecondShotMetres;
    while (metres >= kReleaseMetres) {
        co_await Seconds{kSecondsPerCheck};
        // The cast drops the fraction before the conversion: 12.9 units count as 12, so the result
        // moves in steps of one unit's worth of metres.
        metres = kMetresPerUnit * static_cast<int>(distance(object().position(), InWorld(ActionPos)));
        if (metres < kSecondShotMetres) Cut(*Cam1, *Cam2);
    }
    DropBomb();
    Run(BombSquence());
}

void Bomber::DropBomb() {
    bombObject->SetActive(true);
    if (auto* body = bombObject->Get<Rigidbody>()) body->useGravity = true;
    // Out of the hierarchy, the bomb is no longer carried along by a parent's movement. Its goal
    // is still read through the bomber's parent.
    bombObject->SetParent(nullptr);
    TweenMove(*bombObject, InWorld(bombGoal), kFallSeconds).Eased(Ease::InCubic);
}

Routine Bomber::BombSquence() {
    float height = kThirdShotHeight;
    while (height >= kBurstHeight) {
        co_await Seconds{kSecondsPerCheck};
        // Only the vertical part counts. At 50 the second shot stays, at 49 the third takes over,
        // and below -100 the loop ends.
        height = bombObject->position().y - InWorld(kUp * TargetHeight).y;
        if (height < kThirdShotHeight) Cut(*Cam2, *Cam3);
    }
    Detonate();
}

void Bomber::Detonate() {
    // Created inactive, so that it has its place and size before it is first active.
    fireball = explotionObject->InstantiateInactive();
    fireball->SetPosition(bombObject->position());
    fireball->SetLocalScale(Vec3{kFlashSize});
    fireball->SetActive(true);
    TweenScale(*fireball, Vec3{0}, kFlashSeconds);
    TweenScale(*fireball, Vec3{kFireballSize}, kFireballSeconds).Delay(kFireballDelay);
    Run(Shake());
    if (Image* veil = FindVeil()) {
        TweenColor(*veil, kWhite, kWhiteOutSeconds).From(kWhite.WithAlpha(0)).Delay(kWhiteOutDelay);
    }
}

Routine Bomber::Shake() {
    Object& view = Cam3->object();
    Random tremor;
    for (float t = 0; t <= kShakeSeconds; t += Time::deltaTime()) {
        // Each offset starts from the stored position, not from the last one, so the view never
        // strays more than kShakeAmount.
        view.SetLocalPosition(originPos + Vec3{tremor.InsideUnitCircle() * kShakeAmount, 0});
        co_await NextFrame{};
    }
    view.SetLocalPosition(originPos);
}

void Bomber::ClearUp() {
    // There is no fireball yet if this is called before the detonation.
    if (fireball) fireball->Destroy();
    if (bombObject) bombObject->Destroy();
    if (Image* veil = FindVeil()) {
        // A white-out still under way would otherwise go on writing the same colour as the
        // clearing tween, which is unscaled so that it also runs while the clock stands still.
        KillTweens(veil->object());
        TweenColor(*veil, kWhite.WithAlpha(0), kClearingSeconds).Unscaled();
    }
}

void Bomber::CheckAsset(AssetCheck& check) const {
    check.Require(bombObject && explotionObject && Cam1 && Cam2 && Cam3, "it needs a bomb, a blast and three cameras");
    // With the default goal at -127.49 and a TargetHeight of 0 the bomb passes -100 and goes off.
    // A TargetHeight of -50 leaves -77.49, and BombSquence would wait for ever.
    check.Require(bombGoal.y - TargetHeight < kBurstHeight, "the bomb never falls far enough to go off");
}

}  // namespace vantoria
