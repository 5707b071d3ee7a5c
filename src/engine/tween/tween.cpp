#include "engine/tween/tween.h"

#include "engine/tween/timeline.h"

namespace vantoria {
namespace {

std::shared_ptr<Timeline> StartTimeline(Object& owner, float seconds) {
    auto timeline = std::make_shared<Timeline>();
    timeline->owner = owner;
    timeline->duration = std::max(0.0F, seconds);
    Tweens::Get().Add(timeline);
    return timeline;
}

}  // namespace

Tween& Tween::Eased(Ease ease) {
    timeline->ease = ease;
    return *this;
}

Tween& Tween::Delay(float seconds) {
    timeline->delay = std::max(0.0F, seconds);
    return *this;
}

Tween& Tween::Loops(int rounds, LoopType type) {
    timeline->rounds = rounds;
    timeline->loopType = type;
    return *this;
}

Tween& Tween::Unscaled(bool unscaled) {
    timeline->isUnscaled = unscaled;
    return *this;
}

Tween& Tween::From(Vec4 value, Jump jump) {
    timeline->from = value;
    if (jump == Jump::AtOnce && timeline->set) timeline->set(value);
    return *this;
}

Tween& Tween::Relative(bool relative) {
    timeline->isRelative = relative;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    timeline->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    timeline->onComplete = std::move(callback);
    return *this;
}

bool Tween::isPlaying() const {
    return timeline && !timeline->isOver();
}

void Tween::Kill() {
    if (timeline) timeline->Kill();
}

Sequence::Sequence(Object& owner) : Tween(StartTimeline(owner, 0)) {}

Sequence& Sequence::Append(const Tween& tween) {
    timeline->lastAppended = timeline->duration;
    return Join(tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
    timeline->lastAppended = timeline->duration;
    timeline->duration += std::max(0.0F, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return Append(Tween(StartTimeline(*timeline->owner, 0)).OnComplete(std::move(callback)));
}

Sequence& Sequence::Join(const Tween& tween) {
    tween.timeline->isNested = true;
    timeline->parts.push_back({timeline->lastAppended, tween.timeline});
    timeline->duration = std::max(timeline->duration, timeline->lastAppended + tween.timeline->length());
    return *this;
}

Tween TweenVector(Object& owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds) {
    const auto timeline = StartTimeline(owner, seconds);
    timeline->get = std::move(get);
    timeline->set = std::move(set);
    timeline->to = to;
    return Tween(timeline);
}

void KillTweens(const Object& owner, Rewind rewind) {
    Tweens::Get().Kill(owner, rewind);
}

void Tweens::Kill(const Object& owner, Rewind rewind) {
    for (size_t i = running.size(); i-- > 0;) {
        Timeline& timeline = *running[i];
        if (timeline.owner != &owner || timeline.isNested || timeline.isOver()) continue;
        if (rewind == Rewind::Yes) timeline.Rewind();
        timeline.Kill();
    }
}

void Tweens::Update() {
    // Those that a callback starts wait for the next frame.
    const size_t count = running.size();
    for (size_t i = 0; i < count; ++i) {
        Timeline& timeline = *running[i];
        const float seconds = timeline.isUnscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (timeline.isNested || timeline.isOver() || seconds <= 0) continue;
        try {
            timeline.Seek(timeline.elapsed += seconds);
        } catch (const std::exception& failure) {
            LogError("{}: a tween failed: {}", timeline.owner->path(), failure.what());
            timeline.Kill();
        }
    }
    std::erase_if(running, [](const auto& timeline) { return timeline->isNested || timeline->isOver(); });
}

}  // namespace vantoria
