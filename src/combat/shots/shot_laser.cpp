/*
 * Keeps a beam that its holder turns on with Init, moves with UpdateTaget or UpdateLine and turns
 * off with ToggleOff, which deactivates the object instead of pooling it.
 */
#include "combat/shots/shot_laser.h"

#include "engine/audio/audio_source.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/type.h"

namespace vantoria {
namespace {

constexpr float kSecondsPerBurn = 0.1F;

}  // namespace

void ShotLaser::Describe(Type<ShotLaser>& type) {
    type.Inherit<Shot>();
    type.Field("line", &ShotLaser::line);
    type.Field("aSource", &ShotLaser::aSource);
    type.Field("endTr", &ShotLaser::endTr);
}

void ShotLaser::OnCreate() {
    Shot::OnCreate();
    if (endTr) endTr->SetActive(false);
    object().SetActive(false);
}

void ShotLaser::Init(const DmgInfo& packet) {
    object().SetActive(true);
    Shot::Init(packet);
    // A packet of 50 becomes 5 a burn, so ten burns make 50 a second.
    d.dmg *= kSecondsPerBurn;
    t_onHit = 0;
    if (aSource) aSource->Play();
}

void ShotLaser::UpdateTaget(Vec3 start, Vec3 target, const RayHit& hit, float dt) {
    DrawBeam(start, target);
    d.hit = hit;
    // Off target the timer falls back to 0, so a burn needs 0.1 seconds of unbroken contact. It
    // also means that hit.object is set once the check below is passed.
    t_onHit = hit.object ? t_onHit + dt : 0;
    if (t_onHit < kSecondsPerBurn) return;
    t_onHit = 0;
    d.hitPoint = hit.point;
    hit.object->Send(&HitReceiver::OnHit, d);
}

void ShotLaser::UpdateLine(Vec3 start, Vec3 target, bool showEnd) {
    DrawBeam(start, target);
    if (!endTr) return;
    endTr->SetPosition(target);
    endTr->SetActive(showEnd);
}

void ShotLaser::ToggleOff() {
    if (aSource) aSource->Stop();
    object().SetActive(false);
}

void ShotLaser::DrawBeam(Vec3 start, Vec3 target) {
    if (!line) return;
    line->SetPosition(0, start);
    line->SetPosition(1, target);
}

}  // namespace vantoria
