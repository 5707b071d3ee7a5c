#pragma once

#include <functional>
#include <string>

#include "engine/core/json.h"

namespace vantoria {

using NodeSource = std::function<const Json&(const std::string& templatePath)>;

// The node with every "use", parameter and override at or below it worked out, and a name on every node.
Json ExpandNode(Json node, const NodeSource& source);

}  // namespace vantoria
