#pragma once

#include <string>
#include <string_view>

namespace vantoria {

// Keeps the letters and digits of any script, the underscore, and the ASCII characters of `alsoKept`.
std::string KeepWordCharacters(std::string_view text, std::string_view alsoKept);

}  // namespace vantoria
