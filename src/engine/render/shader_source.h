#pragma once

#include <string>
#include <string_view>

namespace vantoria {

// The text of "shaders/<name>.glsl", with each line `#include "file"` replaced by that file of the same folder.
// A file is included once at most. Throws an Error when one is missing.
std::string ReadShaderSource(std::string_view name);

}  // namespace vantoria
