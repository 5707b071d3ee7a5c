#pragma once

#include <string>

namespace vantoria {

class AssetCheck;

// Both weights of the fonts open, and draw every character of every text in every language.
void CheckFontsDrawTheTexts(AssetCheck& check);
// The same for every text in a JSON file of some other kind.
void RequireFontsDraw(AssetCheck& check, const std::string& file);

}  // namespace vantoria
