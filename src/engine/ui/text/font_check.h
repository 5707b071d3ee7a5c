#pragma once

namespace vantoria {

class AssetCheck;

// Both weights of the fonts open, and draw every character of every text in every language.
void CheckFontsDrawTheTexts(AssetCheck& check);

}  // namespace vantoria
