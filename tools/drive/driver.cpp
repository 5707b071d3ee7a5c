/*
 * Steps the game in fixed sixtieths of a second on behalf of text commands. Execute finds the
 * command by the first word of a line, lets it read the other words and turns its result or its
 * exception into one JSON answer. Time passes in RunFrames, which raises onFrame ahead of each
 * step. The constructor and Restart both go through Start.
 */
#include "drive/driver.h"

#include "engine/device/clock.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace vantoria::drive {

Driver::Driver(LaunchOptions launch) : options(std::move(launch)) {
    std::filesystem::path& dataFolder = options.engine.device.dataFolder;
    // Written through the reference into options, so a restart finds the same folder.
    if (dataFolder.empty()) dataFolder = spareDataFolder.path();
    // Added once and not in Start: "restart" runs Start from inside its own stored function, which
    // must not be replaced meanwhile.
    AddFrameCommands();
    AddInputCommands(*this);
    AddServiceCommands(*this);
    AddMonkeyCommands(*this, options.engine.seed);
    Start();
}

void Driver::Start() {
    engine.emplace(options.engine);
    // These hold fingers down, which a new start knows nothing of.
    AddScreenCommands(*this);
    AddBattleCommands(*this);
    Launch(options);
    RunFrames(1);
}

void Driver::Restart() {
    // Read before Start replaces the engine. Rounding up to whole seconds, 100.2 to 101, keeps
    // time from running backwards.
    const TimeSpan now = Clock::Get().now().time_since_epoch();
    options.engine.virtualClockStart = std::chrono::ceil<std::chrono::seconds>(now).count();
    options.stage.reset();
    Start();
}

Json Driver::Execute(std::string_view line) {
    try {
        Words words(line);
        const std::string name = words.Text();
        const auto command = commands.find(name);
        if (command == commands.end()) throw Error("there is no command \"{}\"", name);
        Json members = command->second(words);
        // Only the command knows how many words it takes, so this comes after it: "wait 1 2" runs
        // its 60 frames and then answers with an error.
        if (!words.empty()) throw Error("\"{}\" is one word too many", words.Text());

        if (members.IsNull()) members = Json::Object{};
        members.AsObject().emplace(members.AsObject().begin(), "ok", true);
        return members;
    } catch (const std::exception& error) {
        return Json::Object{{"ok", false}, {"error", error.what()}};
    }
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count && !Device::Get().wantsToQuit(); ++i) {
        onFrame.Raise();
        stats.TimeSimulation([this] { engine->RunFrame(1.0F / kFramesPerSecond); });
        if (drawsEveryFrame) stats.TimeDrawing([this] { engine->Draw(); });
    }
}

bool Driver::RunUntil(const std::function<bool()>& isDone, float seconds) {
    // The condition is tested before the count, so 0.5 seconds allow 30 frames, and success on the
    // thirtieth still counts.
    for (int left = RoundToInt(seconds * kFramesPerSecond); !isDone(); --left) {
        if (left <= 0 || Device::Get().wantsToQuit()) return false;
        RunFrames(1);
    }
    return true;
}

void Driver::AddFrameCommands() {
    Add("wait", [this](Words& words) {
        RunFrames(RoundToInt(words.Number() * kFramesPerSecond));
        return Json();
    });
    Add("restart", [this](Words&) {
        Restart();
        return Json();
    });
    Add("draw", [this](Words& words) {
        drawsEveryFrame = words.Choice({"off", "on"}) == 1;
        return Json();
    });
    Add("shot", [this](Words& words) {
        const std::string file = words.Rest();
        engine->Capture().SavePng(file);
        stats.NoteCounts();
        return Json();
    });
    // Each report starts the figures afresh, so the next one covers only what follows.
    Add("stats", [this](Words&) { return std::exchange(stats, {}).Report(); });
}

}  // namespace vantoria::drive
