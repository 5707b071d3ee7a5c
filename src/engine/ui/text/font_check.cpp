/*
 * Walks JSON files of texts and reports the characters that the fonts cannot draw.
 * RequireFontsDraw starts an empty set for its file, and the recursion passes it down, so a
 * character already reported is not reported again further on in that file.
 */
#include "engine/ui/text/font_check.h"

#include <utf8proc.h>

#include <set>

#include "engine/assets/asset_check.h"
#include "engine/assets/assets.h"
#include "engine/ui/text/fonts.h"

namespace vantoria {
namespace {

// Each character that the fonts lack, named once, with the first text that uses it.
void CheckText(AssetCheck& check, const Fonts& fonts, std::string_view where, std::string_view text,
               std::set<char32_t>& named) {
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
        // Bytes that are not UTF-8 give a length of 0 or less; taking one byte anyway lets the
        // loop go on and end.
        const std::string_view written = text.substr(0, std::max<ptrdiff_t>(length, 1));
        text.remove_prefix(written.size());
        // Characters below 0x20, such as line breaks and tabs, need no glyph of their own.
        if (length <= 0 || character < 0x20 || named.contains(char32_t(character))) continue;
        for (const bool bold : {false, true}) {
            if (fonts.Draws(character, bold)) continue;
            check.Fail("{}: the {} fonts cannot draw \"{}\" (U+{:04X})", where, bold ? "bold" : "regular", written,
                       uint32_t(character));
            // The set is consulted before this loop over the weights, so a character that both
            // lack is reported for both.
            named.insert(character);
        }
    }
}

// Keys too, as a table may show its keys. A problem is filed under the file and the top member that holds it.
void CheckEveryText(AssetCheck& check, const Fonts& fonts, const std::string& where, const Json& json, bool isTop,
                    std::set<char32_t>& named) {
    if (json.IsString()) return CheckText(check, fonts, where, json.AsString(), named);
    if (json.IsArray()) {
        for (const Json& item : json.AsArray()) CheckEveryText(check, fonts, where, item, false, named);
    }
    // Numbers, booleans and null hold no text and end here.
    if (!json.IsObject()) return;
    for (const auto& [key, member] : json.AsObject()) {
        const std::string within = isTop ? fmt::format("{}: {}", where, key) : where;
        CheckText(check, fonts, within, key, named);
        CheckEveryText(check, fonts, within, member, false, named);
    }
}

}  // namespace

void CheckFontsDrawTheTexts(AssetCheck& check) {
    for (const std::string& file : Assets::Get().List("texts", ".json")) RequireFontsDraw(check, file);
}

void RequireFontsDraw(AssetCheck& check, const std::string& file) {
    std::set<char32_t> named;
    CheckEveryText(check, Fonts::Shared(), file, Assets::Get().ReadJson(file), true, named);
}

}  // namespace vantoria
