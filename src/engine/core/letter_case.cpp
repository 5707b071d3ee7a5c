/*
 * Changes the case of UTF-8 text by decoding, mapping and encoding one character at a time, in one
 * loop that both directions share.
 */
#include "engine/core/letter_case.h"

#include <utf8proc.h>

namespace vantoria {
namespace {

std::string MapLetters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string mapped;
    while (!text.empty()) {
        utf8proc_int32_t letter = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &letter);
        if (length > 0) {
            utf8proc_uint8_t bytes[4];
            // The mapped letter may take fewer or more bytes than the one read, so the text's
            // length can change.
            mapped.append(bytes, bytes + utf8proc_encode_char(map(letter), bytes));
        } else {
            // A byte that does not decode is copied alone, and decoding starts again at the next.
            mapped += text.front();
        }
        text.remove_prefix(length > 0 ? length : 1);
    }
    return mapped;
}

}  // namespace

std::string UpperCase(std::string_view text) {
    return MapLetters(text, utf8proc_toupper);
}

std::string LowerCase(std::string_view text) {
    return MapLetters(text, utf8proc_tolower);
}

}  // namespace vantoria
