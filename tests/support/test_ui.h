#pragma once

// A player's eyes and finger, for a test that has an engine but no driver.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace vantoria {

class TestEngine;

// Both run the frames that the touch takes. False when no button of that name, action or label can be pressed.
bool Tap(TestEngine& engine, std::string_view what);
void TapAt(TestEngine& engine, Vec2 point);

// Whether a visible text is exactly this.
bool Shows(std::string_view text);
std::vector<std::string> TextsThatDoNotFit();

}  // namespace vantoria
