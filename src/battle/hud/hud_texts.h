#pragma once

// Texts of the battle display. Those that change every frame are written without touching the heap.
#include <fmt/core.h>

#include "combat/metres.h"
#include "engine/core/number_text.h"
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

// How far an objective has come, "1,250 / 3,000": a score or a count reads as every other amount does.
inline void ShowProgress(Text& text, int done, int total) {
    text.SetText(AmountText(done) + " / " + AmountText(total));
}

inline int WholePercent(float share) {
    return static_cast<int>(share * 100);
}

}  // namespace vantoria
