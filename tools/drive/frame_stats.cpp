/*
 * Collects what frames cost and sums it up as JSON. Simulation and drawing are timed apart, one
 * sample per call, while the renderer's counts are kept as peaks and allocations as a running
 * total, which Report turns into an average per simulated frame.
 */
#include "drive/frame_stats.h"

#include <GLES3/gl3.h>

#include <chrono>

#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "measure/allocations.h"

namespace vantoria::drive {
namespace {

float MillisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Json Summary(std::vector<float> samples) {
    std::ranges::sort(samples);
    // The index is rounded down: of 60 samples the median is number 29 and p99 number 58, counted
    // from 0. Without samples all three are 0.
    const auto at = [&](size_t percent) { return samples.empty() ? 0 : samples[(samples.size() - 1) * percent / 100]; };
    return Json::Object{{"median", at(50)}, {"p99", at(99)}, {"max", at(100)}};
}

}  // namespace

void FrameStats::TimeSimulation(const std::function<void()>& frame) {
    const int64_t before = AllocationCount();
    const float taken = MillisecondsOf(frame);
    // Taken before the sample is stored, so that the growth of simMs is not counted as the game's.
    allocations += AllocationCount() - before;
    simMs.push_back(taken);
}

void FrameStats::TimeDrawing(const std::function<void()>& draw) {
    drawMs.push_back(MillisecondsOf([&] {
        draw();
        // Waits for the GPU to finish, or only the handing over of the work would be timed.
        glFinish();
    }));
    NoteCounts();
}

void FrameStats::NoteCounts() {
    // Each peak stands alone: frames with 10 calls and 500 triangles, then 8 and 900, give 10 and
    // 900.
    drawCalls = std::max(drawCalls, Renderer::Get().counts().drawCalls);
    triangles = std::max(triangles, Renderer::Get().counts().triangles);
    shadowCalls = std::max(shadowCalls, Renderer::Get().counts().shadowCalls);
    shadowTriangles = std::max(shadowTriangles, Renderer::Get().counts().shadowTriangles);
}

Json FrameStats::Report() const {
    const auto frames = static_cast<int>(simMs.size());
    return Json::Object{{"frames", frames},
                        {"simMs", Summary(simMs)},
                        {"drawMs", Summary(drawMs)},
                        {"drawCalls", drawCalls},
                        {"triangles", triangles},
                        {"shadowCalls", shadowCalls},
                        {"shadowTriangles", shadowTriangles},
                        {"allocations", static_cast<double>(allocations) / std::max(frames, 1)},
                        {"objects", static_cast<int>(World::Get().objectCount())},
                        {"errors", LoggedErrorCount() - errorsBefore}};
}

}  // namespace vantoria::drive
