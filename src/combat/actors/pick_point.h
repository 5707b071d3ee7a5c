#pragma once

#include "data/actor.h"

namespace vantoria {

// Where the player's guided shots that were fired without a target find one to home in on. It lies on a layer of its
// own, which every hit passes through, and stands for the actor above it: in the middle of it, and on its side.
class PickPoint : public Actor {
public:
    static void Describe(Type<PickPoint>& type);

    Actor* owner() const { return owner_.get(); }

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<Actor> owner_;
};

}  // namespace vantoria
