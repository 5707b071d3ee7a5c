#pragma once

// Texts that change every frame, written without touching the heap.
#include <fmt/core.h>

#include "combat/metres.h"
#include "engine/ui/text.h"

namespace vantoria {

template <class... Args>
void ShowFormatted(Text& text, fmt::format_string<Args...> format, Args&&... args) {
    char buffer[48];
    const char* end = fmt::format_to_n(buffer, sizeof buffer, format, std::forward<Args>(args)...).out;
    text.SetText({buffer, end});
}

inline void ShowDistance(Text& text, float distance) {
    ShowFormatted(text, "{}m", kMetresPerUnit * static_cast<int>(distance));
}

inline int WholePercent(float share) {
    return static_cast<int>(share * 100);
}

}  // namespace vantoria
