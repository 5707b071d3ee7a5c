#include "engine/tween/tween_track.h"

#include <utility>

namespace vantoria {
namespace {

constexpr double kBeforeStart = -1;
// Sums of frame times fall a hair short of the round figures that they should reach.
constexpr double kSlack = 1e-5;

// A callback may give its tween another one, which must not end the one that is running.
void Call(std::function<void()>& callback) {
    std::function<void()> running = std::exchange(callback, nullptr);
    running();
    if (!callback) callback = std::move(running);
}

}  // namespace

void TweenTrack::Begin() {
    hasBegun = true;
    if (!set) return;
    if (!from) from = get();
    if (isRelative) to += *from;
}

void TweenTrack::Seek(double time, int laps) {
    if (isKilled || !owner) return;
    if (time + kSlack < delay) return Rewind(laps);
    if (!hasBegun) Begin();

    const bool isEndless = rounds < 0 && !isNested;
    const bool ends = !isEndless && time + kSlack >= length();
    if (ends ? isComplete : time == shownTime) return;
    shownTime = time;
    isComplete = ends;

    const double running = std::max(0.0, time - delay);
    const int index = ends ? std::max(rounds, 1) - 1 : duration > 0 ? static_cast<int>(running / duration) : 0;
    // The parts of a sequence must all get to finish, however much of a round a long frame has skipped.
    for (; round < index && !parts.empty(); ++round) {
        ShowRound(round, duration, laps);
        if (loopType != LoopType::Yoyo) RewindParts(laps);
    }
    round = index;
    ShowRound(index, ends ? duration : running - static_cast<double>(duration) * index, laps);

    if (onUpdate && !isKilled) Call(onUpdate);
    if (ends && onComplete && !isKilled) Call(onComplete);
}

void TweenTrack::ShowRound(int index, double time, int laps) {
    if (loopType == LoopType::Yoyo && index % 2 == 1) time = duration - time;
    if (loopType == LoopType::Incremental) laps += index;

    if (set) {
        const float progress = duration > 0 ? Evaluate(ease, static_cast<float>(time / duration)) : 1;
        const float way = progress + static_cast<float>(laps);
        set(way == 1 ? to : *from + (to - *from) * way);
    }
    const bool runsBackwards = time < std::exchange(shownInRound, time);
    for (size_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[runsBackwards ? parts.size() - 1 - i : i];
        part.track->Seek(time - part.start, laps);
    }
}

void TweenTrack::Rewind(int laps) {
    if (shownTime == kBeforeStart || !owner) return;
    shownTime = kBeforeStart;
    isComplete = false;
    round = 0;
    if (set) set(*from + (to - *from) * static_cast<float>(laps));
    RewindParts(laps);
}

// Last part first, so that where several share a value, the earliest one's start is what remains.
void TweenTrack::RewindParts(int laps) {
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) part->track->Rewind(laps);
    shownInRound = 0;
}

void TweenTrack::Kill() {
    isKilled = true;
    for (const Part& part : parts) part.track->Kill();
}

}  // namespace vantoria
