// Times the flight model and whole dogfights without drawing, and counts what they allocate.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/launch.h"
#include "engine/assets/templates.h"
#include "foundation/game_manager.h"
#include "measure/allocations.h"
#include "measure/arena.h"

namespace vantoria {
namespace {

constexpr float kFrameSeconds = 1.0F / 60;
constexpr int kWarmUpFrames = 30 * 60;  // Until the squads have met and the pools have grown.
constexpr int kMeasuredFrames = 60 * 60;

bool hasFailed = false;

// The game with no display, and a data folder that is removed again.
class Bench {
public:
    Bench() : folder(std::filesystem::temp_directory_path() / fmt::format("vantoria-bench-{}", getpid())) {
        EngineOptions options = GameEngineOptions();
        options.device.dataFolder = folder;
        engine.emplace(options);
        Templates::Get().Load(kGlobalTemplate).Instantiate();
    }
    ~Bench() {
        engine.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine->RunFrame(kFrameSeconds);
    }

private:
    std::filesystem::path folder;
    std::optional<Engine> engine;
};

// Gives the number of allocations made by all of the repeats.
template <class Work>
int64_t Measure(benchmark::State& state, Work&& work) {
    int64_t allocations = 0;
    for ([[maybe_unused]] const auto repeat : state) {
        const int64_t before = AllocationCount();
        work();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    return allocations;
}

void FlightStep(benchmark::State& state) {
    Bench bench;
    Flight& plane = Arena::Open().LaunchPlayer();
    bench.RunFrames(60);
    if (Measure(state, [&] { plane.OnInputUpdate({0.5F, 0.2F}, Time::stepLength()); }) > 0) {
        state.SkipWithError("the flight step allocates");
        hasFailed = true;
    }
}

// A frame of a fight between that many planes, in which every loss is replaced.
void Dogfight(benchmark::State& state) {
    Bench bench;
    Arena& arena = Arena::Open();
    const int planes = static_cast<int>(state.range(0));
    arena.squadSize = planes / 2;
    arena.hostileCount = planes % 2;  // Kept in the air as the squads are, so that the crowd is always as large.
    bench.RunFrames(kWarmUpFrames);
    Measure(state, [&] { bench.RunFrames(1); });
    state.counters["deaths"] = arena.deaths;
}

BENCHMARK(FlightStep);
BENCHMARK(Dogfight)->Arg(15)->Arg(60)->Arg(240)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoria

int main(int argc, char** argv) {
    vantoria::SetLogLevel(vantoria::LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return vantoria::hasFailed || vantoria::LoggedErrorCount() > 0 ? 1 : 0;
}
