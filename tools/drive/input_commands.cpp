/*
 * Turns script words into touches, keys, text and tilt, and into changes of the device's state,
 * window size and clock. Each command reports its event first and then runs one frame; when its
 * words are wrong it throws, and no frame runs.
 */
#include "drive/driver.h"
#include "engine/device/clock.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"

namespace vantoria::drive {
namespace {

void Touch(Words& words) {
    constexpr TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    const int finger = words.Integer();
    // The words stand in the order of kPhases, since Choice gives an index: "move" is 1 and so
    // Moved.
    const TouchPhase phase = kPhases[words.Choice({"down", "move", "up"})];
    Input::Get().ReportTouch(finger, phase, {words.Number(), words.Number()});
}

void Key(Words& words) {
    const std::string name = words.Text();
    if (!Input::IsKeyName(name)) throw Error("there is no key \"{}\"", name);
    Input::Get().ReportKey(name, words.Choice({"up", "down"}) == 1);
}

void LeaveForBackground(Words&) {
    // Released first, so that nothing is still held while the game is away.
    Input::Get().ReleaseAll();
    Device::Get().SetInBackground(true);
}

}  // namespace

void AddInputCommands(Driver& driver) {
    // Each is followed by a frame, in which the game sees it.
    const auto add = [&driver](const char* name, std::function<void(Words&)> act) {
        driver.Add(name, [&driver, act](Words& words) {
            act(words);
            driver.RunFrames(1);
            return Json();
        });
    };
    add("touch", Touch);
    add("key", Key);
    add("type", [](Words& words) { Input::Get().ReportText(words.Rest()); });
    add("tilt", [](Words& words) {
        Input::Get().ReportAcceleration({words.Number(), words.Number(), words.Number()});
    });
    add("back", [&driver](Words&) {
        Input::Get().ReportKey("Escape", true);
        // Keeps press and release in separate frames; the release is seen in the frame that add
        // runs afterwards.
        driver.RunFrames(1);
        Input::Get().ReportKey("Escape", false);
    });
    add("background", LeaveForBackground);
    add("foreground", [](Words&) { Device::Get().SetInBackground(false); });
    add("resize", [](Words& words) { Screen::Get().Resize(ParseSize(words.Text())); });
    add("clock", [](Words& words) { Clock::Get().Jump(words.Number()); });
}

}  // namespace vantoria::drive
