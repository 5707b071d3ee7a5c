#pragma once

#include <algorithm>
#include <string_view>

namespace vantoria {

// False for the second and later bytes of a character.
constexpr bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

inline int CharacterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

// At most that many characters from the start.
inline std::string_view FirstCharacters(std::string_view text, int count) {
    for (size_t end = 0; end < text.size(); ++end) {
        if (StartsCharacter(text[end]) && count-- == 0) return text.substr(0, end);
    }
    return text;
}

}  // namespace vantoria
