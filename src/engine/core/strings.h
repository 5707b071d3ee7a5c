#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantoria {

// The pieces between the separators, empty ones too. They point into the text.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
// The text without the unwanted characters at either end. It points into the text.
std::string_view Trim(std::string_view text, std::string_view unwanted = " \t\r\n");

}  // namespace vantoria
