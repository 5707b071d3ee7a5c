/*
 * Spoils sample texts in two ways, both steered by the one random generator of the Mutator. Garble
 * works on the bytes of any text and may leave it unreadable. Twist parses the sample, changes
 * values in the tree and writes it out again, so its sample must be valid JSON. Both make several
 * changes in a row, each on the outcome of the last.
 */
#include "fuzz/mutator.h"

#include "engine/core/json.h"

namespace vantoria::fuzz {
namespace {

constexpr int kMostChanges = 4;
constexpr int kLongestRun = 40;
constexpr int kMostRepeats = 300;
constexpr const char* kDigits = "0123456789";

// Each must be a JSON number by itself, since TwistValue parses it.
constexpr const char* kOddNumbers[] = {"0",    "-1",    "1",    "2",          "3",           "7",
                                       "99",   "150",   "1000", "0.5",        "-0.0",        "1e-30",
                                       "1e30", "-1e30", "3e38", "2147483647", "-2147483648", "9223372036854775807"};
constexpr const char* kOddWords[] = {"null", "true", "[]", "{}", "\"",   "\\",  "\\u0000", "\\ud800", "\xFF",
                                     "[",    "{",    ",",  "\n", "\r\n", "nan", "inf",     "1e999",   "{0}",
                                     "$",    "^",    "*",  "_",  "|",    "../", "<br>",    "[comma]", "한"};

// The size itself is a possible place, so that texts can also grow at the end. It is valid for
// substr, insert and erase, and in an empty text it is the only one.
size_t AnyPlace(Random& random, const std::string& text) {
    return random.Range(0, static_cast<int>(text.size()) + 1);
}

// Only digits count as the number: -12.5 searched from 0 can become -1e30.5. Digits that run to
// the end give npos, and replace then stops at the end of the text.
void ReplaceNextNumber(Random& random, std::string& text, size_t from) {
    const size_t start = text.find_first_of(kDigits, from);
    if (start != text.npos) {
        text.replace(start, text.find_first_not_of(kDigits, start) - start, random.Pick(kOddNumbers));
    }
}

// The pointers go into the tree itself, parents before their children, and hold only until the
// tree is changed.
void Collect(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (value.IsArray()) {
        for (Json& item : value.AsArray()) Collect(item, values);
    } else if (value.IsObject()) {
        for (Json::Member& member : value.AsObject()) Collect(member.second, values);
    }
}

void TwistText(Random& random, Json& value, const Json& other) {
    std::string text = value.AsString();
    switch (random.Range(0, 4)) {
        case 0: text = other.IsString() ? other.AsString() : ""; break;
        case 1: text += random.Pick(kOddNumbers); break;
        default: ReplaceNextNumber(random, text, AnyPlace(random, text));
    }
    value = text;
}

void TwistItems(Random& random, auto& items) {
    if (items.empty()) return;
    const auto item = items.begin() + random.Range(0, static_cast<int>(items.size()));
    switch (random.Range(0, 4)) {
        case 0: return items.clear();
        // For an object this repeats a member together with its name.
        case 1: return items.push_back(std::decay_t<decltype(*item)>(*item));
        case 2: return std::swap(*item, items.front());
        default: items.erase(item);
    }
}

void TwistValue(Random& random, Json& value, const Json& other) {
    constexpr int kChancesAgainstNull = 12;
    if (random.Range(0, kChancesAgainstNull) == 0) {
        value = Json();
    } else if (value.IsNumber()) {
        value = Json::Parse(random.Pick(kOddNumbers));
    } else if (value.IsString()) {
        TwistText(random, value, other);
    } else if (value.IsArray()) {
        TwistItems(random, value.AsArray());
    } else if (value.IsObject()) {
        TwistItems(random, value.AsObject());
    } else {
        // A null takes a copy of the other value. The copy is complete before the assignment, as
        // other may be a parent that contains value.
        value = value.IsBool() ? Json(!value.AsBool()) : Json(other);
    }
}

}  // namespace

std::string Mutator::Garble(std::string text) {
    for (int left = random.Range(1, kMostChanges + 1); left > 0; --left) {
        const size_t at = AnyPlace(random, text);
        const size_t length = random.Range(1, kLongestRun);
        // Copied before the change and from a place of its own, so a piece of the text can turn up
        // elsewhere in it.
        const std::string run = text.substr(AnyPlace(random, text), length);
        switch (random.Range(0, 7)) {
            case 0: text.replace(at, 1, 1, static_cast<char>(random.Bits())); break;
            case 1: text.erase(at, length); break;
            case 2: text.insert(at, run); break;
            case 3: text.insert(at, random.Pick(kOddWords)); break;
            case 4: text.resize(at); break;
            // An empty run, taken at the very end, gives a row of opening brackets, which a JSON
            // parser meets as deep nesting.
            case 5: text.insert(at, random.Range(1, kMostRepeats), run.empty() ? '[' : run.front()); break;
            default: ReplaceNextNumber(random, text, at);
        }
    }
    return text;
}

std::string Mutator::Twist(const std::string& document) {
    Json root = Json::Parse(document);
    for (int left = random.Range(1, 2 * kMostChanges + 1); left > 0; --left) {
        // Collected anew for each change, because the last one may have removed or moved what the
        // old pointers led to.
        std::vector<Json*> values;
        Collect(root, values);
        Json& value = *random.Pick(values);
        TwistValue(random, value, *random.Pick(values));
    }
    return root.Dump();
}

}  // namespace vantoria::fuzz
