#pragma once

#include "engine/scene/binding.h"
#include "engine/tween/tween.h"

namespace vantoria {

enum class AnimationType { None, LocalMove, Move, Scale, Fade, Rotation, Counter };
// After all the steps before, or together with the step before.
enum class AddType { None, Join };

// One step of a TweenSystem. A step of type None is a pause.
struct TweenList {
    Ease ease = Ease::OutQuad;
    float duration = 1;
    float delay = 0;
    bool setImmediately = true;  // Takes its "from" value when the sequence starts, before its own turn.
    bool isRelative = false;
    AnimationType animationType = AnimationType::None;
    AddType addType = AddType::None;
    bool isLocalAnchor = false;
    Vec3 localMoveFrom, localMoveTo;
    Vec3 moveFrom, moveTo;
    Vec3 scaleFrom, scaleTo;
    float fadeFrom = 0, fadeTo = 0;
    Vec3 rotationFrom, rotationTo;
    float counterFrom = 0, counterTo = 0, counterValue = 0;
    // Called before the counter is set up. Its action takes a CounterStep, through which it may change the range.
    Binding OnInitCounter;
    // Its action takes the value, a float.
    Binding OnUpdateCounter;

    static void Describe(Type<TweenList>& type);
};

// The step that an OnInitCounter action is called for, good only during that call:
//   void HandlerInitScore(CounterStep step) { step->counterTo = score; }
class CounterStep {
public:
    TweenList* operator->() const;

    // A binding can carry only plain values, so the step waits on the side and there is nothing to read.
    friend void ReadValue(const Json&, CounterStep&) {}
};

// Plays a sequence of steps, given in data, on an interface element.
class TweenSystem : public Component {
public:
    bool isAutoStart = true;
    bool useTimeScale = true;
    bool isLoop = false;
    LoopType loopType = LoopType::Restart;
    int loopCount = 1;
    std::vector<TweenList> steps;
    Binding completeCallback;

    static void Describe(Type<TweenSystem>& type);

    // Plays once for each time that the element is enabled.
    void StartAnim();
    bool isStart() const { return isStart_; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void AddStep(size_t index);
    std::optional<Tween> MakeTween(size_t index);
    std::optional<Tween> MakeFade(const TweenList& step);
    Tween MakeCounter(size_t index);

    bool isStart_ = false;
    Sequence sequence;
};

}  // namespace vantoria
