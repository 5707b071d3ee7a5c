#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantoria {

// The pieces between the separators, empty ones too. They point into the text.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace vantoria
