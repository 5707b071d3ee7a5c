/*
 * Splits, replaces and trims text; Split and Trim return views, so the caller's text must outlive
 * their results.
 */
#include "engine/core/strings.h"

#include <algorithm>

namespace vantoria {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // The rest is always a piece: "a," gives "a" and "", and an empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty search text matches everywhere, and the loop would never end.
    if (from.empty()) return text;
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string_view Trim(std::string_view text, std::string_view unwanted) {
    text.remove_prefix(std::min(text.find_first_not_of(unwanted), text.size()));
    return text.substr(0, text.find_last_not_of(unwanted) + 1);
}

}  // namespace vantoria
