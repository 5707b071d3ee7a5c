#pragma once

// Numbers as text and back, the same in every locale.
#include <optional>
#include <string>
#include <string_view>

namespace vantoria {

// Up to seven significant digits and no trailing zeros: "1.5", "120".
std::string FloatText(float value);
// With commas between thousands, a half rounded away from zero: "48,250", "1,234.5".
std::string GroupedText(double value, int decimals = 0);
// How every whole amount that a player reads is written, wherever it is shown: a price, a reward, a count, a score or
// damage. Commas between thousands, "12,500".
inline std::string AmountText(double value) {
    return GroupedText(value);
}
// A value that may hold a fraction: when whole, as an amount, "1,000"; otherwise as FloatText, "2.5".
std::string ValueText(float value);
// The same rounding without the commas.
std::string FixedText(double value, int decimals);
// A whole number with leading zeros, a half rounded away from zero: "07".
std::string PaddedText(double value, int digits);

// The whole text must be the number, but for blanks around it and a plus sign.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace vantoria
