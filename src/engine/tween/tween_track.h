#pragma once

#include "engine/tween/tween.h"

namespace vantoria {

// What a Tween names: one value on its way, or a sequence of others. Its state depends only on the time that it is set
// to, so a sequence can loop, run backwards or skip far ahead by setting the times of its parts.
struct TweenTrack {
    struct Part {
        float start;
        std::shared_ptr<TweenTrack> track;
    };

    Ref<Object> owner;
    float delay = 0;
    float duration = 0;  // Of one round.
    int rounds = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool isUnscaled = false;
    std::function<void()> onUpdate, onComplete;

    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    std::optional<Vec4> from;
    Vec4 to;
    bool isRelative = false;

    std::vector<Part> parts;
    float lastAppended = 0;

    double elapsed = 0;
    bool isNested = false;
    bool isKilled = false;

    // With its delay and all its rounds. Inside a sequence an endless loop counts as one round.
    float length() const { return delay + duration * static_cast<float>(std::max(rounds, 1)); }
    bool isOver() const { return isKilled || !owner || (isComplete && !isNested); }
    // `laps` is how many rounds the incremental loops around it have behind them.
    void Seek(double time, int laps = 0);
    void Rewind(int laps = 0);
    void Kill();

private:
    void Begin();
    void ShowRound(int index, double time, int laps);
    void RewindParts(int laps);

    bool hasBegun = false;
    bool isComplete = false;
    double shownTime = -1;
    double shownInRound = 0;
    int round = 0;
};

}  // namespace vantoria
