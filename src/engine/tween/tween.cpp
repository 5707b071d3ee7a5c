/*
 * Starts animations, fills in their settings and advances them once a frame. A Tween and its
 * copies share one track with the list in Tweens, which holds it from the moment it is made, so
 * settings reach it while it waits for its first update. A sequence is a track whose parts are
 * other tracks: joining one takes it off that list and leaves its timing to the sequence.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_track.h"

namespace vantoria {
namespace {

std::shared_ptr<TweenTrack> StartTrack(Object& owner, float seconds) {
    auto track = std::make_shared<TweenTrack>();
    track->owner = owner;
    track->duration = std::max(0.0F, seconds);
    Tweens::Get().Add(track);
    return track;
}

}  // namespace

Tween& Tween::Eased(Ease ease) {
    track->ease = ease;
    return *this;
}

Tween& Tween::Delay(float seconds) {
    track->delay = std::max(0.0F, seconds);
    return *this;
}

Tween& Tween::Loops(int rounds, LoopType type) {
    track->rounds = rounds;
    track->loopType = type;
    return *this;
}

Tween& Tween::Unscaled(bool unscaled) {
    track->isUnscaled = unscaled;
    return *this;
}

Tween& Tween::From(Vec4 value, Jump jump) {
    track->from = value;
    // A sequence's track is given no setter, hence the check.
    if (jump == Jump::AtOnce && track->set) track->set(value);
    return *this;
}

Tween& Tween::Relative(bool relative) {
    track->isRelative = relative;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    track->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    track->onComplete = std::move(callback);
    return *this;
}

bool Tween::isPlaying() const {
    return track && !track->isOver();
}

void Tween::Kill() {
    if (track) track->Kill();
}

Sequence::Sequence(Object& owner) : Tween(StartTrack(owner, 0)) {}

Sequence& Sequence::Append(const Tween& tween) {
    track->lastAppended = track->duration;
    return Join(tween);
}

// A Join after this starts together with the pause, not after it.
Sequence& Sequence::AppendInterval(float seconds) {
    track->lastAppended = track->duration;
    track->duration += std::max(0.0F, seconds);
    return *this;
}

// With lengths of 0.5 and 0.3 appended and then 1 joined, the parts start at 0, 0.5 and 0.5, and
// the whole lasts 1.5. The length is read here, so later changes to the part do not stretch the
// sequence.
Sequence& Sequence::Join(const Tween& tween) {
    tween.track->isNested = true;
    track->parts.push_back({track->lastAppended, tween.track});
    track->duration = std::max(track->duration, track->lastAppended + tween.track->length());
    return *this;
}

Tween TweenVector(Object& owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds) {
    const auto track = StartTrack(owner, seconds);
    track->get = std::move(get);
    track->set = std::move(set);
    track->to = to;
    return Tween(track);
}

void KillTweens(const Object& owner, Rewind rewind) {
    Tweens::Get().Kill(owner, rewind);
}

void Tweens::Kill(const Object& owner, Rewind rewind) {
    // Latest first, so that when two animations drive one value, rewinding ends on the older one's
    // start value. Killed tracks stay listed until Update erases them, which keeps its indices
    // valid when a callback kills.
    for (size_t i = running.size(); i-- > 0;) {
        TweenTrack& track = *running[i];
        if (track.owner != &owner || track.isNested || track.isOver()) continue;
        if (rewind == Rewind::Yes) track.Rewind();
        track.Kill();
    }
}

void Tweens::Update() {
    // Those that a callback starts wait for the next frame.
    const size_t count = running.size();
    for (size_t i = 0; i < count; ++i) {
        TweenTrack& track = *running[i];
        const float seconds = track.isUnscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (track.isNested || track.isOver() || seconds <= 0) continue;
        try {
            track.Seek(track.elapsed += seconds);
        } catch (const std::exception& failure) {
            LogError("{}: a tween failed: {}", track.owner->path(), failure.what());
            // Ended here, so that a failing animation is not tried again each frame and the others
            // go on.
            track.Kill();
        }
    }
    std::erase_if(running, [](const auto& track) { return track->isNested || track->isOver(); });
}

}  // namespace vantoria
