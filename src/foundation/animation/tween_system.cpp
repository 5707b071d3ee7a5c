/*
 * Turns the steps of a TweenSystem into one Sequence and plays it. StartAnim makes the sequence
 * and adds the steps in order; AddStep has MakeTween choose a tween by the step's type, then gives
 * it the ease, delay and place that the step asks for. A counter step first calls its init action,
 * which reaches the step through a static pointer that is set for that call. The flag isStart_
 * allows one start until OnDisable clears it.
 */
#include "foundation/animation/tween_system.h"

#include "engine/scene/type.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace vantoria {
namespace {

// Offers a step to CounterStep for as long as it lives.
class OfferedStep {
public:
    // The former offer is kept and put back by the destructor, so offers may nest: an init action
    // that starts another TweenSystem with a counter still finds its own step afterwards.
    explicit OfferedStep(TweenList& step) : outer(std::exchange(current, &step)) {}
    ~OfferedStep() { current = outer; }

    static inline TweenList* current = nullptr;

private:
    TweenList* outer;
};

// Decides when the "from" value is applied: at once while the sequence is being built, or not
// until the step's turn comes.
Tween::Jump JumpOf(const TweenList& step) {
    return step.setImmediately ? Tween::Jump::AtOnce : Tween::Jump::WhenItStarts;
}

// An interface element is placed by its rectangle, and any other object by its pose.
Tween MakeLocalMove(Object& object, const TweenList& step) {
    // The flag is looked at first, so an anchored move is chosen before the kind of object
    // matters. All three branches read the same localMoveTo, each in its own space.
    if (step.isLocalAnchor) return TweenAnchoredPosition(RectTransform::Of(object), step.localMoveTo, step.duration);
    if (auto* rect = object.Get<RectTransform>()) return TweenLocalPosition(*rect, step.localMoveTo, step.duration);
    return TweenLocalMove(object, step.localMoveTo, step.duration);
}

Tween MakeMove(Object& object, const TweenList& step) {
    // For an interface element, moveTo is a position on the screen and not in the world.
    if (auto* rect = object.Get<RectTransform>()) return TweenScreenPosition(*rect, step.moveTo, step.duration);
    return TweenMove(object, step.moveTo, step.duration);
}

}  // namespace

void TweenList::Describe(Type<TweenList>& type) {
    type.Field("ease", &TweenList::ease);
    type.Field("duration", &TweenList::duration);
    type.Field("delay", &TweenList::delay);
    type.Field("setImmediately", &TweenList::setImmediately);
    type.Field("isRelative", &TweenList::isRelative);
    type.Field("animationType", &TweenList::animationType);
    type.Field("addType", &TweenList::addType);
    type.Field("isLocalAnchor", &TweenList::isLocalAnchor);
    type.Field("localMoveFrom", &TweenList::localMoveFrom);
    type.Field("localMoveTo", &TweenList::localMoveTo);
    type.Field("moveFrom", &TweenList::moveFrom);
    type.Field("moveTo", &TweenList::moveTo);
    type.Field("scaleFrom", &TweenList::scaleFrom);
    type.Field("scaleTo", &TweenList::scaleTo);
    type.Field("fadeFrom", &TweenList::fadeFrom);
    type.Field("fadeTo", &TweenList::fadeTo);
    type.Field("rotationFrom", &TweenList::rotationFrom);
    type.Field("rotationTo", &TweenList::rotationTo);
    type.Field("counterFrom", &TweenList::counterFrom);
    type.Field("counterTo", &TweenList::counterTo);
    type.Field("OnInitCounter", &TweenList::OnInitCounter);
    type.Field("OnUpdateCounter", &TweenList::OnUpdateCounter);
}

TweenList* CounterStep::operator->() const {
    // The pointer is set only while MakeCounter has an offer alive. An action called at any other
    // time, from OnUpdateCounter for example, ends up here.
    if (!OfferedStep::current) throw Error("an action that takes a CounterStep can only be bound to OnInitCounter");
    return OfferedStep::current;
}

void TweenSystem::Describe(Type<TweenSystem>& type) {
    type.Field("isAutoStart", &TweenSystem::isAutoStart);
    type.Field("useTimeScale", &TweenSystem::useTimeScale);
    type.Field("isLoop", &TweenSystem::isLoop);
    type.Field("loopType", &TweenSystem::loopType);
    type.Field("loopCount", &TweenSystem::loopCount);
    type.Field("steps", &TweenSystem::steps);
    type.Field("completeCallback", &TweenSystem::completeCallback);
    type.Action("StartAnim", &TweenSystem::StartAnim);
}

void TweenSystem::OnEnable() {
    if (isAutoStart) StartAnim();
}

void TweenSystem::OnStart() {
    // On a first enabling both OnEnable and OnStart may ask for a start; isStart_ turns the second
    // request away.
    if (isAutoStart) StartAnim();
}

void TweenSystem::OnDisable() {
    // Without this reset, StartAnim would return early the next time that the element is enabled.
    isStart_ = false;
    sequence.Kill();
}

void TweenSystem::StartAnim() {
    // Sets the flag and tests its old value in one go. The flag stays set after the sequence has
    // ended, so a further call does not replay it.
    if (std::exchange(isStart_, true)) return;
    sequence.Kill();
    sequence = Sequence(object());
    // With isLoop on, loopCount is not read.
    sequence.Unscaled(!useTimeScale).Loops(isLoop ? kForever : loopCount, loopType);
    sequence.OnComplete([self = Ref<TweenSystem>(this)] { self->completeCallback.Invoke(); });
    for (size_t index = 0; index < steps.size(); ++index) AddStep(index);
}

void TweenSystem::AddStep(size_t index) {
    const TweenList& step = steps[index];
    // A pause uses only the duration; its ease, delay and addType have no effect, because
    // MakeTween returns nothing for this type and the method ends below.
    if (step.animationType == AnimationType::None) sequence.AppendInterval(step.duration);

    std::optional<Tween> tween = MakeTween(index);
    if (!tween) return;
    tween->Eased(step.ease).Delay(step.delay).Relative(step.isRelative);
    // Without delays, steps of 1 second, a joined 0.5 and an appended 1 make 2 seconds: the second
    // starts with the first, and the third at 1.
    if (step.addType == AddType::Join) {
        sequence.Join(*tween);
    } else {
        sequence.Append(*tween);
    }
}

// Takes the index and not the step, because a counter has to find its step again on later frames.
std::optional<Tween> TweenSystem::MakeTween(size_t index) {
    const TweenList& step = steps[index];
    switch (step.animationType) {
        case AnimationType::LocalMove: return MakeLocalMove(object(), step).From(step.localMoveFrom, JumpOf(step));
        case AnimationType::Move: return MakeMove(object(), step).From(step.moveFrom, JumpOf(step));
        case AnimationType::Scale:
            return TweenScale(object(), step.scaleTo, step.duration).From(step.scaleFrom, JumpOf(step));
        case AnimationType::Fade: return MakeFade(step);
        case AnimationType::Rotation:
            return TweenRotate(object(), step.rotationTo, step.duration).From(step.rotationFrom, JumpOf(step));
        case AnimationType::Counter: return MakeCounter(index);
        default: return std::nullopt;
    }
}

std::optional<Tween> TweenSystem::MakeFade(const TweenList& step) {
    const auto fade = [&](auto& part) {
        return TweenFade(part, step.fadeTo, step.duration).From(step.fadeFrom, JumpOf(step));
    };
    // The first part found is the only one to fade, in this order: a CanvasGroup goes before a
    // Text, and a Text before an Image. With none of them the step adds nothing to the sequence,
    // not even its duration.
    if (auto* group = object().Get<CanvasGroup>()) return fade(*group);
    if (auto* text = object().Get<Text>()) return fade(*text);
    if (auto* image = object().Get<Image>()) return fade(*image);
    return std::nullopt;
}

Tween TweenSystem::MakeCounter(size_t index) {
    TweenList& step = steps[index];
    const OfferedStep offer(step);
    // The action must run before the tween is made, since the range and duration are read below:
    // if it sets counterTo to 500, the count runs to 500. It is called while StartAnim builds the
    // sequence, not when the step's turn comes.
    step.OnInitCounter.Invoke();

    const auto report = [self = Ref<TweenSystem>(this), index](float value) {
        // Looks the step up by index on each report, so no reference into the vector has to
        // outlive this method; at() throws if the index no longer exists.
        TweenList& counter = self->steps.at(index);
        // Stored before the action is called, so that counterValue is already current when the
        // action runs.
        counter.counterValue = value;
        counter.OnUpdateCounter.Invoke(value);
    };
    return TweenValue(object(), 0, step.counterTo, step.duration, report).From(step.counterFrom, JumpOf(step));
}

}  // namespace vantoria
