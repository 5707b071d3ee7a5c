#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace vantoria {

struct TweenTrack;

// After each round a loop jumps back, runs backwards, or goes on from where it got to.
enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

// A running animation; a copy names the same one. It starts by itself, follows the time scale and eases OutQuad unless
// told otherwise, and ends when its owner is destroyed (not when that is only deactivated). Set it up in the statement
// that makes it:
//
//   TweenScale(object(), Vec3{1}, 0.2F).From(Vec3{1.5F}).Eased(Ease::OutBack).OnComplete([this] { Hide(); });
class Tween {
public:
    enum class Jump { AtOnce, WhenItStarts };

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenTrack> track) : track(std::move(track)) {}

    Tween& Eased(Ease ease);
    Tween& Delay(float seconds);
    // How many rounds in all, or kForever.
    Tween& Loops(int rounds, LoopType type = LoopType::Restart);
    Tween& Unscaled(bool unscaled = true);
    // Without From, it starts from the value that it finds when its delay is over.
    Tween& From(Vec4 value, Jump jump = Jump::AtOnce);
    Tween& From(Vec3 value, Jump jump = Jump::AtOnce) { return From(Vec4{value, 0}, jump); }
    Tween& From(Vec2 value, Jump jump = Jump::AtOnce) { return From(Vec4{value, 0, 0}, jump); }
    Tween& From(float value, Jump jump = Jump::AtOnce) { return From(Vec4{value, 0, 0, 0}, jump); }
    Tween& From(Color value, Jump jump = Jump::AtOnce) { return From(value.rgba(), jump); }
    // The target is an offset from the start value.
    Tween& Relative(bool relative = true);
    Tween& OnUpdate(std::function<void()> callback);
    // After the last round; never when it is killed.
    Tween& OnComplete(std::function<void()> callback);

    // These are safe on an empty handle, and on an animation that is over.
    bool isPlaying() const;
    void Kill();

protected:
    friend class Sequence;

    std::shared_ptr<TweenTrack> track;
};

// Animations on one time line. Set each one up before adding it: from then on the sequence runs it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Object& owner);

    // After everything so far.
    Sequence& Append(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Together with the last one appended.
    Sequence& Join(const Tween& tween);
};

// Animates any value of up to four numbers. The functions of engine/tween/tweens.h are built on this.
Tween TweenVector(Object& owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds);

enum class Rewind { No, Yes };
// Ends every animation that the object owns. Rewinding puts back the values that they started from.
void KillTweens(const Object& owner, Rewind rewind = Rewind::No);

// Runs the animations, once a frame.
class Tweens : public System<Tweens> {
public:
    void Add(std::shared_ptr<TweenTrack> track) { running.push_back(std::move(track)); }
    void Kill(const Object& owner, Rewind rewind);
    void Update();

private:
    std::vector<std::shared_ptr<TweenTrack>> running;
};

}  // namespace vantoria
