/*
 * Checks that a parse followed by a dump keeps key order and number spelling, and that malformed
 * or oversized input is refused.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>

namespace vantoria {

TEST(Json, WritesBackWhatItReadByteForByte) {
    const std::string text = R"({"z":1.1,"a":1.0,"n":-3,"list":[null,true,"한\n\"글"],"empty":{}})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json(Json::Array{1.1F, 1.0F, 2e9F}).Dump(), "[1.1,1.0,2000000000.0]");
}

TEST(Json, RefusesHostileTextWithoutCrashing) {
    const std::string cases[] = {"", "{\"a\":", "\"\xFF\"", "1e999", "[1] 2", "// no\n1", std::string(100000, '[')};
    for (const auto& text : cases) EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 20);
    // 3000000000 exceeds the largest 32-bit int, 2147483647, so it must throw instead of wrapping
    // round.
    EXPECT_ANY_THROW(Json::Parse("3000000000").AsInt());
    EXPECT_ANY_THROW(Json::Parse("1e60").AsFloat());
}

}  // namespace vantoria
