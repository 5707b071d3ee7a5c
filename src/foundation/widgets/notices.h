#pragma once

#include <functional>
#include <string_view>

namespace vantoria {

// A service may answer in any scene. Where that has no popups or toasts, these show nothing.
// An alert with an action asks, and one without only tells.
void ShowAlertOf(std::string_view term, std::function<void()> onOk = {});
void ShowToastOf(std::string_view term);

}  // namespace vantoria
