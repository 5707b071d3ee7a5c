/*
 * Loads a list of words from a CSV asset and tests texts against it. OnCreate fills badWords
 * through Init, and IsExistBadWord finds nothing before that. The asset check reads the same file
 * anew and leaves badWords alone.
 */
#include "foundation/util_manager.h"

#include "engine/assets/assets.h"
#include "engine/core/letter_case.h"
#include "engine/scene/type.h"
#include "foundation/csv.h"

namespace vantoria {
namespace {

// Every text contains the empty word, so that one is left out.
std::vector<std::string> ReadWords(std::string_view assetPath) {
    std::vector<std::string> words;
    for (auto& row : ReadWordList(Assets::Get().Read(assetPath))) {
        if (!row["word"].empty()) words.push_back(row["word"]);
    }
    return words;
}

}  // namespace

void UtilManager::Describe(Type<UtilManager>& type) {
    type.Field("taBadWord", &UtilManager::taBadWord);
    type.Check(&UtilManager::CheckAsset);
}

void UtilManager::CheckAsset(AssetCheck& check) const {
    check.Require(!ReadWords(taBadWord).empty(), "{} has nothing in a column \"word\"", taBadWord);
}

void UtilManager::OnCreate() {
    // The first instance stays the shared one, but a later one still loads its own words.
    if (!Instance) Instance = this;
    Init();
}

void UtilManager::Init() {
    badWords = ReadWords(taBadWord);
}

bool UtilManager::IsExistBadWord(std::string_view text) const {
    const std::string upper = UpperCase(text);
    // This is a plain substring test, so the word "cat" is also found in "Concatenate".
    return std::ranges::any_of(badWords, [&](const auto& word) { return upper.find(UpperCase(word)) != upper.npos; });
}

}  // namespace vantoria
