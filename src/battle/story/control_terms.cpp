/*
 * Picks the wording of a text that suits the current way of steering, and checks the text files
 * for versions without a plain term. The lookup goes from plain term to version, the check from
 * version back to plain term.
 */
#include "battle/story/control_terms.h"

#include "engine/assets/asset_check.h"
#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "engine/device/device.h"

namespace vantoria {
namespace {

// Has to list each suffix that VersionInUse can return, or the versions with that suffix go
// unchecked.
constexpr std::string_view kVersions[] = {"_Pad", "_Tilt", "_Keys"};

// A desktop steers by its keys whatever controller it is given; a phone by the one it is set to.
std::string_view VersionInUse() {
    const Device& device = Device::Get();
    if (!device.isPhone()) return "_Keys";
    switch (device.controller) {
        case ControllerKind::Pad: return "_Pad";
        case ControllerKind::Tilt: return "_Tilt";
        case ControllerKind::Stick: return "";
    }
    return "";
}

}  // namespace

std::string TermForControls(std::string_view term) {
    std::string version = std::string(term) + std::string(VersionInUse());
    // An empty suffix leaves the length as it was and skips the lookup. On a desktop "Move"
    // becomes "Move_Keys" if that term exists, and stays "Move" if not.
    return version.size() > term.size() && Localization::Get().HasTerm(version) ? version : std::string(term);
}

void CheckControlTerms(AssetCheck& check) {
    for (const std::string& file : Assets::Get().List("texts", ".json")) {
        const Json texts = Assets::Get().ReadJson(file);
        for (const auto& [term, pair] : texts.AsObject()) {
            for (const std::string_view version : kVersions) {
                if (!term.ends_with(version)) continue;
                const std::string_view plain = std::string_view(term).substr(0, term.size() - version.size());
                check.Require(Localization::Get().HasTerm(plain), "{}: {} is a version of \"{}\", which is no term",
                              file, term, plain);
            }
        }
    }
}

}  // namespace vantoria
