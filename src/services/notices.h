#pragma once

#include <string_view>

namespace vantoria {

// A service may answer in any scene. Where that has no popups or toasts, these show nothing.
void ShowAlertOf(std::string_view term);
void ShowToastOf(std::string_view term);

}  // namespace vantoria
