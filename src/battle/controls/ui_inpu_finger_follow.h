#pragma once

#include <deque>

#include "engine/scene/component.h"

namespace vantoria {

// The movement of the first finger, or of the held mouse, averaged over the last few frames.
class UiInpuFingerFollow : public Component {
public:
    static inline Ref<UiInpuFingerFollow> ins;

    Vec2 input;

private:
    void OnCreate() override { ins = this; }
    void OnUpdate() override;
    void AddSample(Vec2 sample, size_t window);

    std::deque<Vec2> inputs;
    Vec2 inputsSum;
};

}  // namespace vantoria
