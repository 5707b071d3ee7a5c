/*
 * Ties objects to the main camera and plays mist inside clouds. CamParticle becomes a child of the
 * camera and so turns with it, while SunCamPosSync copies the position each frame; both look the
 * camera up once, at the start. CloudTrigger finds the Cloud on the object that a collider belongs
 * to and starts or stops its particles.
 */
#include "battle/atmosphere/camera_followers.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/type.h"

namespace vantoria {

void CamParticle::Describe(Type<CamParticle>& type) {
    type.Field("tr", &CamParticle::tr);
}

void CamParticle::OnStart() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !tr) return;
    tr->SetParent(&camera->object());
    // Local values count from the new parent, so they follow SetParent.
    tr->SetLocalPosition(Vec3(0));
    tr->SetLocalRotation({});
    tr->SetLocalScale(Vec3(1));
}

void SunCamPosSync::OnStart() {
    if (const Ref<Camera> camera = Camera::Main()) camTr = &camera->object();
}

void SunCamPosSync::OnUpdate() {
    if (camTr) object().SetPosition(camTr->position());
}

void Cloud::Describe(Type<Cloud>& type) {
    type.Field("ptc", &Cloud::ptc);
}

void Cloud::Activate(const CloudTrigger&) {
    if (ptc) ptc->Play();
}

void Cloud::Deactivate() {
    if (ptc) ptc->Stop();
}

void CloudTrigger::OnTriggerEnter(Collider& other) {
    if (auto* cloud = other.object().Get<Cloud>()) cloud->Activate(*this);
}

void CloudTrigger::OnTriggerExit(Collider& other) {
    if (auto* cloud = other.object().Get<Cloud>()) cloud->Deactivate();
}

}  // namespace vantoria
