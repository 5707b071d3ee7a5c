#pragma once

#include <optional>

#include "engine/ui/inspection.h"

namespace vantoria::drive {

// The index-th visible button whose action, object name or label is `what`. Those that are covered come last.
std::optional<VisibleButton> FindButton(std::string_view what, int index = 0);

}  // namespace vantoria::drive
