/*
 * Reads the text files into one map of terms on the first lookup, then answers from it in the
 * language that `current` points at. Languages are positions in kLanguages, and each term's texts
 * are stored in that same order, so one index serves both. Unknown terms join the map too, marked
 * as such, which keeps their error to one log line. The asset check goes back to the files, since
 * the map no longer shows duplicates or gaps.
 */
#include "engine/assets/localization.h"

#include <set>

#include "engine/assets/asset_check.h"
#include "engine/assets/asset_failure.h"
#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"

namespace vantoria {
namespace {

constexpr std::string_view kTextFolder = "texts";

// A code that is not in the list gives 0, which is English, so "fr" falls back rather than fails.
size_t LanguageWithCode(std::string_view code) {
    const auto found = std::ranges::find(Localization::kLanguages, code, &Language::code);
    return found == Localization::kLanguages.end() ? 0 : found - Localization::kLanguages.begin();
}

struct Placeholder {
    size_t index;
    std::string_view format;
    size_t length;
};

// The "{0}" or "{0:N0}" that the text starts with.
std::optional<Placeholder> PlaceholderAt(std::string_view text) {
    // In "{0:N0} left" the closing brace is at 5, which gives index 0, format "N0" and length 6.
    // The format is a view into the text and must not outlive it.
    const size_t end = text.starts_with('{') ? text.find('}') : text.npos;
    if (end == text.npos) return std::nullopt;
    const std::string_view inside = text.substr(1, end - 1);
    const size_t colon = inside.find(':');
    const auto index = ParseInt(inside.substr(0, colon));
    if (!index || *index < 0) return std::nullopt;
    return Placeholder{static_cast<size_t>(*index), colon == inside.npos ? "" : inside.substr(colon + 1), end + 1};
}

std::set<size_t> PlaceholdersIn(std::string_view text) {
    std::set<size_t> indexes;
    for (; !text.empty(); text.remove_prefix(1)) {
        if (const auto placeholder = PlaceholderAt(text)) indexes.insert(placeholder->index);
    }
    return indexes;
}

// Nothing means that the caller writes the number plainly, as for an empty or unknown format. "00"
// is all zeros and pads to 2 digits, like "D2".
std::optional<std::string> NumberWithFormat(double number, std::string_view format) {
    constexpr int kMostDigits = 20;
    if (format.empty()) return std::nullopt;
    if (format.find_first_not_of('0') == format.npos) return PaddedText(number, static_cast<int>(format.size()));
    const int digits = std::clamp(ParseInt(format.substr(1)).value_or(0), 0, kMostDigits);
    if (format.front() == 'N') return GroupedText(number, digits);
    if (format.front() == 'F') return FixedText(number, digits);
    if (format.front() == 'D') return PaddedText(number, digits);
    return std::nullopt;
}

std::string ArgumentText(const FormatArgument& argument, std::string_view format) {
    if (const auto* whole = std::get_if<int64_t>(&argument.value)) {
        return NumberWithFormat(static_cast<double>(*whole), format).value_or(std::to_string(*whole));
    }
    if (const auto* fraction = std::get_if<float>(&argument.value)) {
        return NumberWithFormat(*fraction, format).value_or(FloatText(*fraction));
    }
    return std::string(std::get<std::string_view>(argument.value));
}

void CheckTerm(AssetCheck& check, const std::string& where, const Json& texts) {
    std::optional<std::set<size_t>> expected;
    for (const Language& language : Localization::kLanguages) {
        const Json& text = texts[language.code];
        // A missing text is one problem, not a placeholder mismatch as well. The first text
        // present sets what the others must match.
        if (!check.Require(text.IsString() && !text.AsString().empty(), "{} has no {} text", where, language.name)) {
            continue;
        }
        const std::set<size_t> placeholders = PlaceholdersIn(text.AsString());
        if (!expected) expected = placeholders;
        check.Require(placeholders == expected, "{} has other placeholders in {}", where, language.name);
    }
}

}  // namespace

Localization::Localization(std::string_view deviceLanguage) : current(LanguageWithCode(deviceLanguage)) {}

void Localization::SetLanguage(std::string_view name) {
    const auto found = std::ranges::find(kLanguages, name, &Language::name);
    if (found == kLanguages.end() || name == language()) return;
    // Set before the event, so that listeners translate into the new language.
    current = found - kLanguages.begin();
    onLanguageChanged.Raise();
}

bool Localization::HasTerm(std::string_view term) {
    Load();
    const auto found = terms.find(term);
    // Look may have added the term as unknown, so being in the map is not enough.
    return found != terms.end() && found->second.isKnown;
}

const std::string& Localization::Translate(std::string_view term) {
    return Look(term).texts[current];
}

const std::string& Localization::Translate(std::string_view term, std::string_view languageCode) {
    return Look(term).texts[LanguageWithCode(languageCode)];
}

const Localization::Term& Localization::Look(std::string_view term) {
    Load();
    if (const auto found = terms.find(term); found != terms.end()) return found->second;
    if (!term.empty()) LogError("there is no text for the term \"{}\"", term);
    // Insertions into a std::map leave other entries in place, and nothing is erased, so texts
    // handed out earlier stay valid.
    Term& unknown = terms[std::string(term)];
    unknown.texts.fill(std::string(term));
    unknown.isKnown = false;
    return unknown;
}

void Localization::Load() {
    // Marked as loaded before reading, so a broken file is noted once and not tried again at each
    // lookup.
    if (std::exchange(isLoaded, true)) return;
    for (const std::string& file : Assets::Get().List(kTextFolder, ".json")) {
        try {
            const Json content = Assets::Get().ReadJson(file);
            for (const auto& [term, texts] : content.AsObject()) {
                for (size_t i = 0; i < kLanguages.size(); ++i) {
                    const Json& text = texts[kLanguages[i].code];
                    // A missing language shows the term itself. When two files have a term, the
                    // later one in sorted order wins.
                    terms[term].texts[i] = text.IsString() ? text.AsString() : term;
                }
            }
        } catch (const AssetError& error) {
            // This message already names the file; other errors get it added below. Either way the
            // loop goes on to the next file.
            AssetFailure::Get().Note(error.what());
        } catch (const Error& error) {
            AssetFailure::Get().Note(fmt::format("{}: {}", file, error.what()));
        }
    }
}

void Localization::CheckTexts(AssetCheck& check) {
    std::map<std::string, std::string> fileOfTerm;
    for (const std::string& file : Assets::Get().List(kTextFolder, ".json")) {
        const Json content = Assets::Get().ReadJson(file);
        for (const auto& [term, texts] : content.AsObject()) {
            const std::string where = fmt::format("{}: {}", file, term);
            const auto [first, isNew] = fileOfTerm.emplace(term, file);
            check.Require(isNew, "{} is also in {}", where, first->second);
            CheckTerm(check, where, texts);
        }
    }
}

// With the single argument 5, "{0}/{1}" gives "5/{1}": index 1 is not below 1, so that brace is
// copied and the scan moves on. Filled-in text goes straight to the output and is not scanned
// again.
std::string FormatWith(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const auto placeholder = PlaceholderAt(pattern);
        if (placeholder && placeholder->index < arguments.size()) {
            text += ArgumentText(arguments[placeholder->index], placeholder->format);
            pattern.remove_prefix(placeholder->length);
        } else {
            text += pattern.front();
            // A doubled brace was written once above and is skipped whole, so "{{0}}" gives "{0}".
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

void RequireTerm(AssetCheck& check, std::string_view term) {
    check.Require(term.empty() || Localization::Get().HasTerm(term), "there is no text for the term \"{}\"", term);
}

}  // namespace vantoria
