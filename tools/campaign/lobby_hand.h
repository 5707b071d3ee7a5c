#pragma once

#include <optional>
#include <string>

#include "engine/ui/inspection.h"

namespace vantoria::drive {
class Driver;
}

namespace vantoria::campaign {

// A player's finger outside the battle. Whatever does not go as it should throws an Error.
class LobbyHand {
public:
    explicit LobbyHand(drive::Driver& driver) : driver(driver) {}

    // Any of the driver's commands.
    void Do(const std::string& command);
    bool CanTap(std::string_view what) const;
    // Waits for the button, sitting through whatever is in its way.
    void Tap(const std::string& what);
    // Swipes the list whose rows are named `row` until the one with that label can be tapped.
    void TapRow(std::string_view row, std::string_view label);
    // Taps the first button of that name that takes a tap; false when none does.
    bool TapAny(std::string_view name);
    // Backs out of every screen and popup.
    void GoToFirstScreen();

private:
    bool DismissInterruption();
    void TapAt(Vec2 point);
    void Swipe(Vec2 from, Vec2 to);
    void Touch(std::string_view phase, Vec2 point);

    drive::Driver& driver;
};

}  // namespace vantoria::campaign
