#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/event.h"
#include "engine/core/system.h"

namespace vantoria {

class AssetCheck;

struct Language {
    std::string_view name;  // As the options keep it: "Korean".
    std::string_view code;  // As the text files and the device name it: "ko".
};

// The game's texts by term. Every file in assets/texts/ holds {"Term": {"en": "...", "ko": "..."}, ...}.
class Localization : public System<Localization> {
public:
    static constexpr std::array<Language, 2> kLanguages{{{"English", "en"}, {"Korean", "ko"}}};

    // Starts in the device's language, or in English when there are no texts in that one.
    explicit Localization(std::string_view deviceLanguage);

    std::string_view language() const { return kLanguages[current].name; }
    // A name that is not one of the languages changes nothing.
    void SetLanguage(std::string_view name);
    Event<> onLanguageChanged;

    bool HasTerm(std::string_view term);
    // An unknown term is logged once and stands for itself. The text stays valid for as long as the engine runs.
    const std::string& Translate(std::string_view term);
    const std::string& Translate(std::string_view term, std::string_view languageCode);

    // Every term is in one file only and in every language, with the same placeholders.
    static void CheckTexts(AssetCheck& check);

private:
    struct Term {
        std::array<std::string, kLanguages.size()> texts;
        bool isKnown = true;
    };

    void Load();
    const Term& Look(std::string_view term);

    std::map<std::string, Term, std::less<>> terms;
    size_t current = 0;
    bool isLoaded = false;
};

// What fills a placeholder.
struct FormatArgument {
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<float>(number)) {}

    std::variant<std::string_view, int64_t, float> value;
};

std::string FormatWith(std::string_view pattern, std::span<const FormatArgument> arguments);

// Fills "{0}", "{1}"... A number may have a format: "{0:N0}", "{0:F1}", "{0:D2}", "{0:00}". "{{" and "}}" are braces.
// Whatever is not a placeholder that has an argument stays as it is written, so a bad translation never throws.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    return FormatWith(pattern, arguments);
}

// The term in the current language: Translate("Start"), Translate("F1_BuyMsg", name).
inline const std::string& Translate(std::string_view term) {
    return Localization::Get().Translate(term);
}
template <class First, class... Rest>
std::string Translate(std::string_view term, const First& first, const Rest&... rest) {
    return Format(Translate(term), first, rest...);
}

// For a component's asset rule. An empty term passes.
void RequireTerm(AssetCheck& check, std::string_view term);

}  // namespace vantoria
