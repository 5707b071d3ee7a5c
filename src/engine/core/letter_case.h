#pragma once

#include <string>
#include <string_view>

namespace vantoria {

// Letter by letter, in any script and the same in every locale. Bytes that are not UTF-8 stay as they are.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

}  // namespace vantoria
