/*
 * Fills in texts and images by language when their elements start or are enabled. The two text
 * components write once, in OnStart, while LocalizeImage chooses again at each enabling.
 */
#include "foundation/localized_elements.h"

#include "engine/assets/localization.h"
#include "engine/core/letter_case.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/uni_info.h"

namespace vantoria {

void UniInfoUiText::Describe(Type<UniInfoUiText>& type) {
    type.Field("textCase", &UniInfoUiText::textCase);
}

void UniInfoUiText::OnStart() {
    // The element's text is the key, and the title overwrites it, so a second run would look up
    // the title instead.
    Text* text = object().Get<Text>();
    if (!text) return;
    std::string title = UniInfo::Title(text->text());
    if (textCase == TextCase::Upper) title = UpperCase(title);
    if (textCase == TextCase::Lower) title = LowerCase(title);
    text->SetText(title);
}

void JLangSimple::Describe(Type<JLangSimple>& type) {
    type.Field("data", &JLangSimple::data);
}

void JLangSimple::OnStart() {
    if (Text* text = object().Get<Text>()) text->SetText(JLang::ToStr(data));
    // With the component gone, the text doesn't follow a later change of locale.
    Remove();
}

void LocalizeImage::Data::Describe(Type<Data>& type) {
    type.Field("language", &Data::language);
    type.Field("sp", &Data::sp);
}

void LocalizeImage::Describe(Type<LocalizeImage>& type) {
    type.Field("datas", &LocalizeImage::datas);
}

void LocalizeImage::Add(std::string language) {
    // A new language starts with an empty sprite; one that is already listed keeps the sprite it
    // has.
    if (std::ranges::count(datas, language, &Data::language) == 0) datas.push_back({std::move(language), {}});
}

void LocalizeImage::OnEnable() {
    Image* image = object().Get<Image>();
    if (!image || datas.empty()) return;
    // Because this runs at each enabling, an image that is already showing keeps its sprite until
    // it is next enabled.
    const auto chosen = std::ranges::find(datas, Localization::Get().language(), &Data::language);
    image->sprite = chosen == datas.end() ? datas.front().sp : chosen->sp;
}

}  // namespace vantoria
