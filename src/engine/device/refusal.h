#pragma once

#include <string>

namespace vantoria {

// Puts the line that ends a program before or while it runs in a box on the screen as well, for a player who started
// it from a desktop launcher and never sees standard error. It waits until the box is closed. Without a window system
// it does nothing, so that a program started by another program never waits for a player.
void ShowRefusal(const std::string& title, const std::string& line);

}  // namespace vantoria
