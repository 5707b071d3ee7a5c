/*
 * Formats numbers in layers: FixedText rounds, GroupedText adds commas to its result, and
 * ValueText chooses between that and FloatText. Parse reads text back, for callers and for
 * FixedText's own rounding. Zero is written without a minus sign throughout.
 */
#include "engine/core/number_text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/core/strings.h"

namespace vantoria {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes no plus sign. "+-5" keeps its plus, so it fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars accepts "inf" and "nan", so finiteness is checked as well.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::string FloatText(float value) {
    return fmt::format("{:.7G}", value == 0 ? 0.0F : value);
}

std::string ValueText(float value) {
    return value == std::round(value) ? AmountText(value) : FloatText(value);
}

std::string FixedText(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // A float such as 0.35F lies just under the half that it stands for.
    const double meant = decimals > 0 ? Parse<double>(fmt::format("{:.7G}", value * scale)).value_or(0) : value;
    // 0.35F to one decimal is 3.4999999 when scaled, read back as 3.5, and so gives 0.4. From a
    // million up, seven digits leave no room for a fraction, so the plain product is rounded.
    const double rounded = std::round(std::abs(meant) < 1e6 ? meant : value * scale) / scale;
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string GroupedText(double value, int decimals) {
    std::string text = FixedText(value, decimals);
    const size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works from right to left, so insertions do not shift the places still to come: 1234567,
    // 1234,567, 1,234,567.
    for (size_t at = std::min(text.find('.'), text.size()); at > firstDigit + 3;) text.insert(at -= 3, 1, ',');
    return text;
}

std::string PaddedText(double value, int digits) {
    const double rounded = std::round(value);
    // The sign is written apart so that it takes none of the digits: -7 with two digits is "-07".
    return fmt::format("{}{:0{}.0f}", rounded < 0 ? "-" : "", std::abs(rounded), digits);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

}  // namespace vantoria
