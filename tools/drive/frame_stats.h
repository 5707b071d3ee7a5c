#pragma once

#include <functional>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace vantoria::drive {

// What the frames since it was made have cost.
class FrameStats {
public:
    void TimeSimulation(const std::function<void()>& frame);
    void TimeDrawing(const std::function<void()>& draw);
    // Keeps the draw calls and triangles of the frame just drawn if it was the busiest.
    void NoteCounts();
    Json Report() const;

private:
    std::vector<float> simMs, drawMs;
    int64_t allocations = 0;
    int drawCalls = 0;
    int triangles = 0;
    int shadowCalls = 0;
    int shadowTriangles = 0;
    int errorsBefore = LoggedErrorCount();
};

}  // namespace vantoria::drive
