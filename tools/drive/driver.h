#pragma once

#include <functional>
#include <map>

#include "app/launch.h"
#include "drive/frame_stats.h"
#include "drive/words.h"
#include "engine/core/files.h"
#include "engine/core/json.h"

namespace vantoria::drive {

// The whole game, stepped by commands instead of by the wall clock. docs/scripted_play.md lists them.
class Driver {
public:
    // Gives the members of its answer, or null for none. Throws an Error to fail.
    using Command = std::function<Json(Words&)>;

    static constexpr int kFramesPerSecond = 60;

    // With no data folder named it plays in a temporary one, never in the player's own.
    explicit Driver(LaunchOptions options);

    // {"ok": true, ...} or {"ok": false, "error": "..."}.
    Json Execute(std::string_view line);

    void Add(std::string name, Command command) { commands[std::move(name)] = std::move(command); }
    // Quits and starts again at the splash, on the same data folder and a moment later.
    void Restart();
    void RunFrames(int count);
    // False when the seconds ran out first.
    bool RunUntil(const std::function<bool()>& isDone, float seconds);
    // Called before every frame, for commands that go on holding something.
    Event<> onFrame;

private:
    void Start();
    void AddFrameCommands();

    TemporaryFolder spareDataFolder;
    LaunchOptions options;
    std::optional<Engine> engine;
    std::map<std::string, Command> commands;
    FrameStats stats;
    bool drawsEveryFrame = false;
};

// Fingers, keys and the life of the application.
void AddInputCommands(Driver& driver);
// Finding, tapping and listing what is on the screen.
void AddScreenCommands(Driver& driver);
// Making the device's services fail.
void AddServiceCommands(Driver& driver);
// The game's state, the stick and the test pilot.
void AddBattleCommands(Driver& driver);
// Random play, which is the same for a seed.
void AddMonkeyCommands(Driver& driver, uint64_t seed);

}  // namespace vantoria::drive
