/*
 * Turns a signature that lists an enumeration's values into a table whose index is the value;
 * NameOf looks up by index and ValueOf searches for the name.
 */
#include "engine/core/enum_names.h"

#include <algorithm>
#include <cctype>

#include "engine/core/error.h"
#include "engine/core/strings.h"

namespace vantoria {

EnumNames::EnumNames(std::string_view signature) {
    const size_t end = signature.find_last_of("}>");
    for (const std::string_view value : Split(signature.substr(0, end), ',')) {
        // From "... {Kind::Missile" this keeps "Missile"; from "(Kind)7" it keeps "7", whose digit
        // marks a value without a name. The names are views, so the signature's text must outlive
        // them.
        const std::string_view last = value.substr(value.find_last_of(":) {<") + 1);
        names.push_back(last.empty() || std::isdigit(last.front()) ? std::string_view{} : last);
    }
}

std::string_view EnumNames::NameOf(int value) const {
    return value >= 0 && value < std::ssize(names) ? names[value] : std::string_view{};
}

int EnumNames::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    // An empty name would otherwise match the first value without one.
    if (found != names.end() && !name.empty()) return static_cast<int>(found - names.begin());

    std::string known;
    for (const std::string_view each : names) {
        if (!each.empty()) known.append(known.empty() ? "" : ", ").append(each);
    }
    throw Error("\"{}\" is none of {}", name, known);
}

}  // namespace vantoria
