/*
 * Pins how numbers turn into text and back, with the rounding and range limits at each edge.
 */
#include "engine/core/number_text.h"

#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace vantoria {

TEST(NumberText, FormatsRoundHalvesAwayFromZeroAndRoundingGoesToEven) {
    // 1234.25 is an exact binary half, so rounding to even would give 1,234.2. 0.35F is stored
    // slightly below 0.35 and must still give 0.4. A value that rounds to zero loses its minus
    // sign.
    const std::pair<std::string, const char*> cases[] = {{GroupedText(2000000000), "2,000,000,000"},
                                                         {GroupedText(-999.5), "-1,000"},
                                                         {GroupedText(2.5), "3"},
                                                         {GroupedText(1234.25, 1), "1,234.3"},
                                                         {FixedText(0.35F, 1), "0.4"},
                                                         {FixedText(-0.01, 1), "0.0"},
                                                         {PaddedText(6.5, 2), "07"},
                                                         {FloatText(1.1F), "1.1"},
                                                         {FloatText(0.8F * 100), "80"},
                                                         {ValueText(12500), "12,500"},
                                                         {ValueText(2.5F), "2.5"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    EXPECT_EQ(RoundToInt(2.5F), 2);
    EXPECT_EQ(RoundToInt(3.5F), 4);
    // A value beyond the int range ends at the largest int.
    EXPECT_EQ(RoundToInt(1e20F), 2147483647);
}

TEST(NumberText, OnlyAWholeTextThatFitsIsANumber) {
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    // 2147483648 is one more than an int can hold.
    for (const char* text : {"", " ", "12x", "1.5", "2147483648", "+-1"}) EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseFloat("nan"));
}

}  // namespace vantoria
