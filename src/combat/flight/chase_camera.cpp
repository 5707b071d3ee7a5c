/*
 * Trails a seat behind and above the plane, easing towards it each step and looking at a point
 * ahead of the plane. Follow then passes shake and field of view on to the plane's CamEffect, both
 * growing with the added speed. The eased stick is the one value kept between steps.
 */
#include "combat/flight/chase_camera.h"

#include "combat/flight/cam_effect.h"
#include "combat/flight/flight.h"

namespace vantoria {
namespace {

constexpr Vec3 kSeat{0, 8, -20};
constexpr float kSwingReach = 12;
constexpr float kSwingEasing = 1.5F;
constexpr float kLookAhead = 100;
constexpr float kFollowShareInBoost = 0.5F;

constexpr float kCruiseShake = 0.05F;
constexpr float kFastShake = 0.1F;
constexpr float kShakeInterval = 0.02F;
constexpr float kShakeEasing = 30;
constexpr float kCruiseFov = 55;
constexpr float kFastFov = 65;
constexpr float kFovEasing = 2;

void ShakeAndZoom(CamEffect& effect, const Flight& plane, float dt) {
    const float shake = Lerp(kCruiseShake, kFastShake, plane.addSpeed) + plane.shakeAddByFire;
    effect.SetShake(shake, shake, kShakeInterval, kShakeEasing);
    effect.SetFov(Lerp(kCruiseFov, kFastFov, plane.addSpeed), kFovEasing);
    effect.UpdateShakeAndFov(dt);
}

}  // namespace

void ChaseCamera::Follow(const Flight& plane, Pose pose, float stickX, float dt) {
    if (!plane.camTr) return;
    inputXL_cam = Lerp(inputXL_cam, stickX, kSwingEasing * dt);
    const float accel = plane.AcL->c;
    // Boost slackens the follow: with accel 4 and a boost speed of 2 the share is 0.75, so follow
    // is 3.
    const float follow = accel * Lerp(1, kFollowShareInBoost, InverseLerp(0, accel, plane.addSpeedByBoost));

    const Vec3 from = plane.camTr->position();
    const Vec3 seat = pose.position + pose.rotation * (kSeat + kRight * kSwingReach * inputXL_cam);
    const Vec3 focus = pose.position + pose.forward() * kLookAhead;
    // The look direction is taken from the camera's place before this step's move.
    plane.camTr->SetPose({Lerp(from, seat, follow * dt), LookRotation(focus - from, pose.up())});
    if (plane.camEffect) ShakeAndZoom(*plane.camEffect, plane, dt);
}

}  // namespace vantoria
