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

}  // namespace vantoria
