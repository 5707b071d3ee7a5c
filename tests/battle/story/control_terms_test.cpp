/*
 * Renders the tutorial and help pages for five device setups, in the languages of
 * Localization::kLanguages, and checks that none names a control of the other kind of device.
 * PagesAsRead translates for the engine that is running, so a TestEngine must be alive and its
 * language set first. Phone pages are split by WordsIn and looked up in kKeyNames; desktop pages
 * go through Lowered and are searched for kTouchWords.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "battle/story/control_terms.h"
#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

// The names that the display's buttons and the steering keys go by.
const std::set<std::string> kKeyNames = {"W", "A", "S", "D", "Space", "Shift", "F", "E", "R", "C", "Q"};
// What only a finger does.
constexpr std::string_view kTouchWords[] = {"drag", "thumb", "tilt", "slide", "드래그", "엄지", "기울"};

// Splits at bytes that are not ASCII letters or digits, so "W/Shift" gives W and Shift, and Korean
// text next to a key name does not hide it. Case is kept: a lone capital "A" counts as the key,
// the one in "Attack" does not.
std::set<std::string> WordsIn(std::string_view text) {
    std::set<std::string> words;
    std::string word;
    // The added space ends the last word, which would otherwise be left out.
    for (const char c : std::string(text) + ' ') {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += c;
        } else if (!word.empty()) {
            words.insert(std::exchange(word, {}));
        }
    }
    return words;
}

std::string Lowered(std::string text) {
    // Takes unsigned char because std::tolower is undefined for the negative values that bytes of
    // Korean text can have as char.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Every page of the tutorials and the help, as the player of that device reads it.
std::vector<std::string> PagesAsRead() {
    std::vector<std::string> pages;
    const Json texts = Assets::Get().ReadJson("texts/tutorials.json");
    for (const auto& [term, pair] : texts.AsObject()) {
        // A version is reached through TermForControls of its base term; listed by itself it would
        // show a device the page meant for another.
        const bool isVersion = term.ends_with("_Pad") || term.ends_with("_Tilt") || term.ends_with("_Keys");
        if (!isVersion && (term.starts_with("Tutorial") || term.starts_with("HelpPage_"))) {
            pages.push_back(Translate(TermForControls(term)));
        }
    }
    return pages;
}

TEST(ControlTerms, EveryPageNamesOnlyTheControlsOfTheDeviceInUse) {
    const struct {
        Platform platform;
        ControllerKind controller;
        const char* steering;  // Words of the steering page.
    } devices[] = {
        {Platform::Phone, ControllerKind::Stick, "thumb"},
        {Platform::Phone, ControllerKind::Pad, "pad"},
        {Platform::Phone, ControllerKind::Tilt, "Tilt the phone"},
        {Platform::Desktop, ControllerKind::Stick, "the arrow keys"},
        {Platform::Desktop, ControllerKind::Tilt, "the arrow keys"},
    };
    for (const auto& device : devices) {
        TestEngine engine([&](EngineOptions& options) {
            options.device.platform = device.platform;
            options.device.controller = device.controller;
        });
        const bool isPhone = device.platform == Platform::Phone;
        // Comes before the language loop, as the expected words are English.
        EXPECT_NE(Translate(TermForControls("TutorialSteer")).find(device.steering), std::string::npos)
            << device.steering;
        for (const auto& language : Localization::kLanguages) {
            Localization::Get().SetLanguage(language.name);
            for (const std::string& page : PagesAsRead()) {
                if (isPhone) {
                    for (const std::string& word : WordsIn(page))
                        EXPECT_FALSE(kKeyNames.contains(word)) << language.name << ": " << page;
                } else {
                    for (const auto touch : kTouchWords)
                        EXPECT_EQ(Lowered(page).find(touch), page.npos) << language.name << ": " << page;
                }
            }
        }
    }
}

}  // namespace
}  // namespace vantoria
