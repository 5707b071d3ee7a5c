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
        const std::string_view written = text.substr(0, std::max<ptrdiff_t>(length, 1));
        text.remove_prefix(written.size());
        if (length <= 0 || character < 0x20 || named.contains(char32_t(character))) continue;
        for (const bool bold : {false, true}) {
            if (fonts.Draws(character, bold)) continue;
            check.Fail("{}: the {} fonts cannot draw \"{}\" (U+{:04X})", where, bold ? "bold" : "regular", written,
                       uint32_t(character));
            named.insert(character);
        }
    }
}

}  // namespace

void CheckFontsDrawTheTexts(AssetCheck& check) {
    const Fonts& fonts = Fonts::Shared();
    std::set<char32_t> named;
    for (const std::string& file : Assets::Get().List("texts", ".json")) {
        const Json content = Assets::Get().ReadJson(file);
        for (const auto& [term, texts] : content.AsObject()) {
            if (!texts.IsObject()) continue;
            for (const auto& [language, text] : texts.AsObject()) {
                if (text.IsString()) CheckText(check, fonts, fmt::format("{}: {}", file, term), text.AsString(), named);
            }
        }
    }
}

}  // namespace vantoria
