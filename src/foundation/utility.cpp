/*
 * Runs delayed calls and short animations as routines of one component, and wraps a few queries to
 * the device and the interface. The routines measure time by the unscaled clock or count frames,
 * and they test their Ref to the owner or object again after a wait, since it may be gone by then.
 * Because they all belong to this component, enabling it a second time stops those still running.
 */
#include "foundation/utility.h"

#include "engine/device/device.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_system.h"
#include "foundation/animation/acurve_manager.h"

namespace vantoria {
namespace {

// The parameters are taken by value because a coroutine keeps its own copies. A reference to the
// caller's callback would dangle after the first wait.
Routine CallAfterFrames(Ref<const Tracked> owner, int frames, Utility::Callback callback) {
    for (; frames > 0; --frames) co_await NextFrame{};
    if (owner) callback();
}

Routine CallAfterSeconds(Ref<const Tracked> owner, float seconds, Utility::Callback callback) {
    while (seconds > 0) {
        // The current frame's delta is subtracted before the wait, so with deltas of 0.02 a delay
        // of 0.05 seconds takes three frames.
        seconds -= Time::unscaledDeltaTime();
        co_await NextFrame{};
    }
    if (owner) callback();
}

Routine Punch(Ref<Object> node, float speed, float scale) {
    for (float t = 0; t < 1 && node && ACurveManager::ins;) {
        // The speed is the inverse of the length: a speed of 4 lasts about a quarter of a second.
        t += Time::unscaledDeltaTime() * speed;
        node->SetLocalScale(Vec3(1 + ACurveManager::ins->zozzz.Evaluate(t) * scale));
        co_await NextFrame{};
    }
    // The last step may land past the end of the curve, so the scale is set to exactly 1, whatever
    // it was before the punch.
    if (node) node->SetLocalScale(Vec3(1));
}

Routine AnimateValue(Ref<Object> object, float duration, std::function<void(float)> onProgress,
                     Utility::Callback onComplete, float delay) {
    if (delay > 0) co_await RealSeconds{delay};
    for (float t = 0; t < 1 && object && object->activeSelf();) {
        // With a duration of 0.25 and deltas of 0.1, onProgress gets 0.4, 0.8 and 1.2. A duration
        // of 0 reports 1 once, and completion follows a frame later.
        t = duration > 0 ? t + Time::unscaledDeltaTime() / duration : 1;
        onProgress(t);
        co_await NextFrame{};
    }
    // The object is tested again because it may have been switched off during the last wait.
    if (object && object->activeSelf() && onComplete) onComplete();
}

}  // namespace

void Utility::Describe(Type<Utility>&) {}

// The first time there is nothing old to drop, only what the scene's creation hooks have just asked for.
void Utility::OnEnable() {
    if (std::exchange(wasEnabledBefore, true)) StopRoutines();
}

void Utility::DelayCall(const Tracked& owner, int frames, Callback callback) {
    Run(CallAfterFrames(owner, frames, std::move(callback)));
}

void Utility::DelayCall(const Tracked& owner, float seconds, Callback callback) {
    Run(CallAfterSeconds(owner, seconds, std::move(callback)));
}

void Utility::Ani_punch(Object& node, float speed, float scale) {
    Run(Punch(node, speed, scale));
}

RoutineHandle Utility::Ani_value(Object& object, float duration, std::function<void(float)> onProgress,
                                 Callback onComplete, float delay) {
    return Run(AnimateValue(object, duration, std::move(onProgress), std::move(onComplete), delay));
}

const Seconds& YieldInstructionCache::WaitForSeconds(float seconds) {
    static std::map<float, Seconds> waits;
    // try_emplace makes a wait only for a new length. Entries of a std::map do not move when
    // others are added, so references handed out earlier stay valid.
    return waits.try_emplace(seconds, seconds).first->second;
}

const RealSeconds& YieldInstructionCache::WaitForSecondsRealtime(float seconds) {
    static std::map<float, RealSeconds> waits;
    return waits.try_emplace(seconds, seconds).first->second;
}

bool SystemUtil::IsPointerOverUi() {
    return UiSystem::Get().IsPointerOverInterface();
}

bool SystemUtil::InternetReachable() {
    return Device::Get().isOnline;
}

void TextUtil::CopyToClipboard(std::string text) {
    Device::Get().SetClipboard(text);
}

}  // namespace vantoria
