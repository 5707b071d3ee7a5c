#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/files.h"
#include "engine/engine.h"
#include "engine/scene/component.h"

namespace vantoria {

// The engine with all of the game's components and assets, no display, no scene and a data folder of its own.
// The test fails if anything logs an error that it did not take with TakeErrors.
class TestEngine {
public:
    explicit TestEngine(const std::function<void(EngineOptions&)>& adjust = {});
    ~TestEngine();

    // Live objects from the text of a node.
    Object& Spawn(std::string_view node, Object* parent = nullptr);
    // An asset for this test alone, in front of the game's.
    void AddAsset(const std::string& path, std::string_view text);

    // Frames of 1/60 s.
    void RunFrames(int count);
    void RunSeconds(float seconds);
    // False when the time ran out first.
    bool RunUntil(const std::function<bool()>& isDone, float seconds);
    // Ends the engine and starts another on the same data folder.
    void Restart();

    // The number of errors logged since the last call.
    int TakeErrors();
    const std::filesystem::path& dataFolder() const { return options.device.dataFolder; }

private:
    TemporaryFolder folder;
    EngineOptions options;
    std::optional<Engine> engine;
    int knownErrors;
};

}  // namespace vantoria
