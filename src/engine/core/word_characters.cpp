/*
 * Walks UTF-8 text character by character and copies out those that pass the category test or are
 * listed by the caller.
 */
#include "engine/core/word_characters.h"

#include <utf8proc.h>

namespace vantoria {
namespace {

bool IsWordCharacter(utf8proc_int32_t character) {
    switch (utf8proc_category(character)) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO:
        // Combining marks stay, so a letter written as base and accent remains whole.
        case UTF8PROC_CATEGORY_MN:
        case UTF8PROC_CATEGORY_ND:
        case UTF8PROC_CATEGORY_PC: return true;
        default: return false;
    }
}

}  // namespace

std::string KeepWordCharacters(std::string_view text, std::string_view alsoKept) {
    std::string kept;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
        // Only the first byte is looked up, which is why alsoKept must be ASCII.
        const bool isKept = length > 0 && (IsWordCharacter(character) || alsoKept.find(text.front()) != alsoKept.npos);
        if (isKept) kept += text.substr(0, length);
        // Invalid UTF-8 gives a negative length; skipping one byte drops it and keeps the loop
        // moving.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return kept;
}

}  // namespace vantoria
