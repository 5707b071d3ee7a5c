/*
 * Cuts a command line into words from the left and reads them as text, numbers or places in a
 * list.
 */
#include "drive/words.h"

#include <fmt/ranges.h>

#include "engine/core/error.h"
#include "engine/core/number_text.h"

namespace vantoria::drive {

void Words::SkipBlanks() {
    // Has to come first: with only blanks left the search below gives npos, which is no length
    // that can be removed.
    if (empty()) throw Error("a word is missing");
    rest.remove_prefix(rest.find_first_not_of(kBlanks));
}

std::string Words::Text() {
    SkipBlanks();
    const bool isQuoted = rest.starts_with('"');
    if (isQuoted) rest.remove_prefix(1);
    const size_t end = rest.find_first_of(isQuoted ? "\"" : kBlanks);
    if (isQuoted && end == std::string_view::npos) throw Error("a quote is left open");
    std::string word(rest.substr(0, end));
    // The extra one takes the closing quote or the blank along: of "a b" c, with its opening quote
    // gone, four characters go and the blank and c stay. A last word without quotes has nothing
    // after it, hence the min.
    rest.remove_prefix(std::min(word.size() + 1, rest.size()));
    return word;
}

float Words::Number() {
    const std::string word = Text();
    if (const auto number = ParseFloat(word)) return *number;
    throw Error("\"{}\" is not a number", word);
}

int Words::Integer() {
    const std::string word = Text();
    if (const auto number = ParseInt(word)) return *number;
    throw Error("\"{}\" is not a whole number", word);
}

int Words::Choice(std::initializer_list<std::string_view> choices) {
    const std::string word = Text();
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end()) throw Error("\"{}\" is none of {}", word, fmt::join(choices, ", "));
    return static_cast<int>(found - choices.begin());
}

std::string Words::Rest() {
    SkipBlanks();
    // After a quoted text, whatever follows the closing quote stays in rest.
    return rest.starts_with('"') ? Text() : std::string(std::exchange(rest, {}));
}

}  // namespace vantoria::drive
