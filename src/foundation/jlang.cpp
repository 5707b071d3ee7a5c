/*
 * Decides which side of a Korean and English pair is shown, and reads such pairs from data. An
 * explicit locale wins over the device's language; under Auto, every device language but "ko"
 * gives English.
 */
#include "foundation/jlang.h"

#include "engine/assets/localization.h"
#include "engine/core/json.h"
#include "engine/device/device.h"

namespace vantoria {

bool JLang::isKorean() {
    return locale == Locale::Kor || (locale == Locale::Auto && Device::Get().language == "ko");
}

void ReadValue(const Json& json, JLang::Data& pair) {
    if (json.IsString()) {
        Localization& texts = Localization::Get();
        const std::string& term = json.AsString();
        if (!term.empty() && !texts.HasTerm(term)) throw Error("there is no text for the term \"{}\"", term);
        pair = {texts.Translate(term, "ko"), texts.Translate(term, "en")};
        return;
    }
    // Both sides are checked before the pair is written, so a failed read leaves it unchanged.
    if (!json["ko"].IsString() || !json["en"].IsString()) {
        throw Error("expected a term, or a \"ko\" and an \"en\" text");
    }
    pair = {json["ko"].AsString(), json["en"].AsString()};
}

}  // namespace vantoria
