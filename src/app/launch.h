#pragma once

#include <optional>

#include "engine/engine.h"

namespace vantoria {

// How the game is to be started.
struct LaunchOptions {
    EngineOptions engine;
    std::optional<int> stage;  // Straight into that battle.
    bool onlyCheckAssets = false;
};

// The game's components, version and assets, wherever the program lies; the rest as EngineOptions has it.
EngineOptions GameEngineOptions();

enum class Program { Player, Driver };

// Nothing when the command line only asked for help, which has then been printed. Throws an Error at a bad option.
std::optional<LaunchOptions> ReadCommandLine(int argc, char** argv, Program program);

// "1280x720". Throws an Error at anything else.
glm::ivec2 ParseSize(std::string_view text);

// Asks a running engine for the first scene.
void Launch(const LaunchOptions& options);

}  // namespace vantoria
