/*
 * Damages copies of the shipped fonts and checks that loading them fails with an error naming the
 * file, that a character without a glyph is drawn as "?", and that the asset check reports texts
 * the fonts cannot draw. The damaged copies go to a temporary folder under the names "0" and "1",
 * which is why the expected errors speak of "0".
 */
#include <gtest/gtest.h>

#include "engine/assets/asset_check.h"
#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/ui/text/fonts.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

// The fonts as shipped, with the regular ones spoilt by `spoil`.
Fonts::Files Spoilt(const TemporaryFolder& folder, const std::function<void(std::string&)>& spoil) {
    // A copy of the shipped list, in which the first two entries, the regular fonts, are pointed
    // at the damaged files. Later entries keep their shipped paths, so a failure can come only
    // from the first two.
    Fonts::Files files = Fonts::kFiles;
    for (int i = 0; i < 2; ++i) {
        std::string bytes = ReadFile(files[i]).value();
        spoil(bytes);
        files[i] = (folder.path() / std::to_string(i)).string();
        WriteFile(files[i], bytes);
    }
    return files;
}

// An empty result means that the fonts loaded. Only an Error is turned into text; another
// exception would fail the test by itself.
std::string ErrorOf(const Fonts::Files& files) {
    try {
        Fonts fonts(files);
        return "";
    } catch (const Error& error) {
        return error.what();
    }
}

TEST(Fonts, OnesThatCannotServeAreRefusedByNameAtOnce) {
    const TemporaryFolder folder;
    // The renamed table tags keep their length, so nothing else in the font file shifts. The cuts
    // take a quarter of the file and then a single byte, since even one missing byte has to be
    // noticed.
    const struct {
        std::function<void(std::string&)> spoil;
        const char* error;
    } cases[] = {
        // Without a table of characters, or names of glyphs to make one from, a face has none.
        {[](std::string& bytes) { bytes = ReplaceAll(ReplaceAll(bytes, "cmap", "cmaq"), "post", "posq"); },
         "has \"?\", which stands in"},
        {[](std::string& bytes) { bytes.resize(bytes.size() * 3 / 4); }, "0 is cut short"},
        {[](std::string& bytes) { bytes.resize(bytes.size() - 1); }, "0 is cut short"},
        {[](std::string& bytes) { bytes.clear(); }, "cannot read the font"},
    };
    // Each round starts again from the shipped bytes and overwrites the same two files, so damage
    // does not add up between cases.
    for (const auto& c : cases) {
        const std::string error = ErrorOf(Spoilt(folder, c.spoil));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    EXPECT_EQ(ErrorOf(Fonts::kFiles), "");
}

TEST(Fonts, WhatTheyCannotDrawIsTheStandIn) {
    Fonts fonts(Fonts::kFiles);
    EXPECT_FALSE(fonts.Draws(U'\U0001F600', false));
    // Both lookups give the same glyph index, which shows that the bold emoji falls back to "?".
    EXPECT_EQ(fonts.Find(U'\U0001F600', true).index, fonts.Find(U'?', true).index);
    EXPECT_TRUE(fonts.Draws(U'가', true) && fonts.Draws(kNoBreakSpace, false));
}

TEST(Fonts, TheAssetCheckNamesATextThatTheyCannotDraw) {
    TestEngine engine;
    engine.AddAsset("texts/faces.json", R"({"Smile": {"en": "Hello 😀", "ko": "안녕 😀"}})");
    engine.AddAsset("tables/uni_infos.json",
                    ReplaceAll(Assets::Get().Read("tables/uni_infos.json"), R"("Xp")", R"("Xp ⛅")"));
    std::string problems;
    for (const std::string& problem : AssetCheck::Run()) problems += problem + "\n";
    EXPECT_NE(problems.find("texts/faces.json: Smile: the regular fonts cannot draw \"😀\" (U+1F600)"), problems.npos)
        << problems;
    EXPECT_NE(problems.find("tables/uni_infos.json: texts: the bold fonts cannot draw \"⛅\""), problems.npos)
        << problems;
    // The Hangul stands in the same text as the emoji, so this proves that only the characters
    // which cannot be drawn are listed.
    EXPECT_EQ(problems.find("안"), problems.npos) << problems;
}

}  // namespace
}  // namespace vantoria
