#pragma once

#include "data/actor.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "foundation/layer.h"

namespace vantoria {

class Controllable;

// A pick-up with a trigger to fly through. A speed ring stays and works for anyone; the rest are the player's, once.
class CollectableItem : public Actor, public TriggerReceiver {
public:
    enum class Type { Ring, Speed, SecondaryRefill, Ruby, FindItem };

    LayerMask lMask = Layer::CharacterOnly;
    Type type = Type::Ring;
    bool addRader = false;  // Whether it has a mark.
    AudioClip aClip_destroy;
    Ref<Object> collectFxP;
    Ref<Controllable> ctrl;  // The last to touch it.

    static void Describe(vantoria::Type<CollectableItem>& type);
    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override;
    void Collect();
    Routine SpeedUp(Ref<Rigidbody> body);
};

}  // namespace vantoria
