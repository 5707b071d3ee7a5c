#pragma once

#include <string>
#include <string_view>

namespace vantoria {

class AssetCheck;

// A text that names controls may come in a version for each way of steering: the plain term is for a phone's stick,
// and the same term followed by "_Pad", "_Tilt" or "_Keys" for the fixed pad, for tilting and for a keyboard. Where
// there is no such version, the plain one fits.
std::string TermForControls(std::string_view term);

// Every such version belongs to a plain term.
void CheckControlTerms(AssetCheck& check);

}  // namespace vantoria
