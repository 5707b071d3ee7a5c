#pragma once

#include <optional>

#include "engine/core/random.h"
#include "engine/ui/inspection.h"

namespace vantoria::drive {

// The index-th visible button whose action, object name or label is `what`. Those that are covered come last.
std::optional<VisibleButton> FindButton(std::string_view what, int index = 0);

// Anywhere on the button, on its words and its edges as well as its free middle, as a finger lands; never on another
// button that lies on it. Throws when what lies there keeps the touch from it.
Vec2 FingerPointOn(const VisibleButton& button, Random& random);

}  // namespace vantoria::drive
