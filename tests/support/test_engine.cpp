/*
 * Runs a real engine in a temporary folder, on a virtual clock with a fixed start, and advances it
 * only by frames of equal length. The constructor fills the options and starts the engine from
 * them, and Restart uses the same options again. Errors are counted against a mark that TakeErrors
 * moves forward.
 */
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include "app/launch.h"
#include "engine/assets/templates.h"

namespace vantoria {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int64_t kClockStart = 1893499200;  // 2030-01-01T12:00:00Z

}  // namespace

TestEngine::TestEngine(const std::function<void(EngineOptions&)>& adjust)
    : options(GameEngineOptions()), knownErrors(LoggedErrorCount()) {
    SetLogLevel(LogLevel::Warning);
    options.device.platform = Platform::Phone;
    options.device.dataFolder = folder.path() / "data";
    options.assetFolders.insert(options.assetFolders.begin(), folder.path() / "assets");
    options.virtualClockStart = kClockStart;
    // Comes after the defaults and before the engine starts, so a test can override any option set
    // above.
    if (adjust) adjust(options);
    engine.emplace(options);
}

TestEngine::~TestEngine() {
    // The engine goes first, so that errors logged during its shutdown are counted too.
    engine.reset();
    EXPECT_EQ(TakeErrors(), 0) << "errors were logged";
}

Object& TestEngine::Spawn(std::string_view node, Object* parent) {
    return Templates::Get().Spawn(Json::Parse(node, Json::Comments::Allowed), parent);
}

void TestEngine::AddAsset(const std::string& path, std::string_view text) {
    WriteFile(folder.path() / "assets" / path, text);
}

void TestEngine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame(1.0F / kFramesPerSecond);
}

void TestEngine::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds * kFramesPerSecond));
}

bool TestEngine::RunUntil(const std::function<bool()>& isDone, float seconds) {
    // The condition is asked before the first frame and again after the last, so 0 seconds still
    // succeeds if it already holds.
    for (int left = RoundToInt(seconds * kFramesPerSecond); !isDone(); --left) {
        if (left <= 0) return false;
        RunFrames(1);
    }
    return true;
}

void TestEngine::Restart() {
    engine.emplace(options);
}

int TestEngine::TakeErrors() {
    // With 3 errors known and 5 logged, this gives 2 and moves the mark to 5.
    return LoggedErrorCount() - std::exchange(knownErrors, LoggedErrorCount());
}

}  // namespace vantoria
