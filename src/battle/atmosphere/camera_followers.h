#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace vantoria {

class CloudTrigger;
class ParticleSystem;

// Fixes an object, such as an emitter of mist, to the main camera.
class CamParticle : public Component {
public:
    Ref<Object> tr;

    static void Describe(Type<CamParticle>& type);

private:
    void OnStart() override;
};

// Keeps its object where the main camera is, without turning with it.
class SunCamPosSync : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Object> camTr;
};

// The mist that streams past whatever carries this while it is inside a cloud.
class Cloud : public Component {
public:
    Ref<ParticleSystem> ptc;

    static void Describe(Type<Cloud>& type);

    void Activate(const CloudTrigger& trigger);
    void Deactivate();
};

// A volume of cloud: it switches the mist of each Cloud that enters it.
class CloudTrigger : public Component, public TriggerReceiver {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace vantoria
