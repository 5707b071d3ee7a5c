/*
 * The entry point of the player's program. It reads the command line and then either checks the
 * assets, in a temporary folder and without a window, or plays the game in a loop that runs one
 * frame at a time. Errors from both ways end in main, which reports them and returns 1.
 */
#include <chrono>
#include <thread>

#include "app/launch.h"
#include "engine/assets/asset_check.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/refusal.h"
#include "engine/device/screen.h"

namespace vantoria {
namespace {

using WallClock = std::chrono::steady_clock;
using WallSeconds = std::chrono::duration<double>;

// Takes a copy of the options, since it changes them. The folder is declared before the engine and
// therefore outlives it, so the engine can still write there while it shuts down.
int CheckAssets(EngineOptions options) {
    const TemporaryFolder keepsTheSaveOutOfIt;
    options.device.dataFolder = keepsTheSaveOutOfIt.path();
    options.hasSound = false;
    const Engine engine(options);
    const std::vector<std::string> problems = AssetCheck::Run();
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    if (problems.empty()) fmt::print("The assets are sound.\n");
    // Scripts read the result from the exit code: 0 without problems, 1 with any.
    return problems.empty() ? 0 : 1;
}

// The display's own refresh sets the pace when it can; this holds a faster or an unsynchronised one back.
void WaitForNextFrame(WallClock::time_point frameStart) {
    constexpr float kSlackForTheDisplay = 0.001F;
    // At 60 frames a second a frame lasts 16.7 ms and the sleep ends 15.7 ms after its start,
    // which leaves the last millisecond to the display. A rate of 0 or less counts as 1, so
    // nothing is divided by zero. A frame that took longer does not sleep at all.
    const float length = 1.0F / static_cast<float>(std::max(Screen::Get().targetFrameRate, 1));
    std::this_thread::sleep_until(frameStart + WallSeconds(length - kSlackForTheDisplay));
}

void Play(const LaunchOptions& options, WallClock::time_point launched) {
    Engine engine(options.engine);
    engine.OpenWindow(Window::Kind::Visible, "Vantoria");
    Launch(options);
    // The clock is first read after Launch, so the time spent loading does not count as part of
    // the first frame.
    for (auto frameStart = WallClock::now(); !Device::Get().wantsToQuit();) {
        // Keeps the old start and sets the new one in a single step, so the frame times join
        // without a gap.
        const auto lastStart = std::exchange(frameStart, WallClock::now());
        Window::Get().PumpEvents();
        engine.RunFrame(static_cast<float>(WallSeconds(frameStart - lastStart).count()), Engine::Drawing::On);
        Window::Get().Present();
        // An empty time point means that the line has been logged. The exchange below empties it,
        // so this happens once.
        if (launched != WallClock::time_point{}) {
            LogInfo("first frame {:.0f} ms after launch",
                    WallSeconds(WallClock::now() - std::exchange(launched, {})).count() * 1000);
        }
        WaitForNextFrame(frameStart);
    }
}

}  // namespace
}  // namespace vantoria

int main(int argc, char** argv) {
    using namespace vantoria;
    const auto launched = WallClock::now();
    // Declared outside the try block, so that the handler can still tell which kind of run failed.
    std::optional<LaunchOptions> options;
    try {
        options = ReadCommandLine(argc, argv, Program::Player);
        if (options && options->onlyCheckAssets) return CheckAssets(options->engine);
        // Empty options mean that help was printed, which counts as success.
        if (options) Play(*options, launched);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantoria: {}\n", error.what());
        // The asset check is a tool of the command line, and is run by scripts.
        if (!options || !options->onlyCheckAssets) ShowRefusal("Vantoria", error.what());
        return 1;
    }
}
