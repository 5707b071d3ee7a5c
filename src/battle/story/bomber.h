#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vantoria {

class Camera;

// A bombing run in three shots: along the bomber, down past the falling bomb, and from the ground. Its points and
// heights are its parent's, so that the whole can be put anywhere.
class Bomber : public Component {
public:
    Vec3 TargetPos, ActionPos;  // Where it flies off to, and where it drops the bomb on the way.
    Vec3 bombGoal{-3184, -127.49F, 601.46F};
    float Speed = 13;  // Seconds for each leg.
    float TargetHeight = 0;
    Ref<Object> bombObject, explotionObject;
    Ref<Camera> Cam1, Cam2, Cam3;
    Vec3 originPos;

    static void Describe(Type<Bomber>& type);

    void StartBomberSquence();
    // Lifts the white-out and takes away what the run has set loose, for a battle that goes on afterwards.
    void ClearUp();
    void ActionAfterSquence(std::function<void()> action) { _action = std::move(action); }

private:
    Vec3 InWorld(Vec3 point) const;
    void Fly();
    Routine BomberSquence();
    void DropBomb();
    Routine BombSquence();
    void Detonate();
    Routine Shake();
    void CheckAsset(AssetCheck& check) const;

    Ref<Object> fireball;
    std::function<void()> _action;
};

}  // namespace vantoria
