#pragma once

#include <functional>
#include <map>

#include "engine/scene/component.h"

namespace vantoria {

// Delayed calls and short animations that run on through a pause and end with the scene.
class Utility : public Component {
public:
    using Callback = std::function<void()>;

    static inline Ref<Utility> ins;

    static void Describe(Type<Utility>& type);

    // After a number of frames (an int) or of unscaled seconds (a float); at once when that is 0 or less. The call is
    // dropped when its owner is gone by then, so it may capture the owner.
    void DelayCall(const Tracked& owner, int frames, Callback callback);
    void DelayCall(const Tracked& owner, float seconds, Callback callback);
    // For a call that captures nothing that could die before the scene does.
    void DelayCall(int frames, Callback callback) { DelayCall(*this, frames, std::move(callback)); }
    void DelayCall(float seconds, Callback callback) { DelayCall(*this, seconds, std::move(callback)); }

    // Swells the node and lets it settle back to a scale of 1.
    void Ani_punch(Object& node, float speed, float scale);
    // Reports a value that runs from 0 to 1, or a little past it. Ends without completing when the object is
    // switched off.
    RoutineHandle Ani_value(Object& object, float duration, std::function<void(float)> onProgress,
                            Callback onComplete = {}, float delay = 0);

private:
    void OnCreate() override { ins = this; }
    void OnEnable() override;

    bool wasEnabledBefore = false;
};

// Waits that routines share, one for each length, so that a routine that waits often makes none of its own. A routine
// that waits on a shared one waits its whole length from then on, whoever else waits on it.
struct YieldInstructionCache {
    static inline const EndOfFrame WaitForEndOfFrame;
    static inline const NextStep WaitForFixedUpdate;

    // Scaled time, which stands still in a pause.
    static const Seconds& WaitForSeconds(float seconds);
    static const RealSeconds& WaitForSecondsRealtime(float seconds);
};

struct SystemUtil {
    // Whether the first finger is on an interface element.
    static bool IsPointerOverUi();
    static bool InternetReachable();
};

struct TextUtil {
    static void CopyToClipboard(std::string text);
};

}  // namespace vantoria
