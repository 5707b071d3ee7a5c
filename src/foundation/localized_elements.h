#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "foundation/jlang.h"

namespace vantoria {

// Replaces its element's text, which is a key of UniInfo, by that key's title.
class UniInfoUiText : public Component {
public:
    enum class TextCase { None, Upper, Lower };

    TextCase textCase = TextCase::None;

    static void Describe(Type<UniInfoUiText>& type);

private:
    void OnStart() override;
};

// Gives its element one side of a pair, once.
class JLangSimple : public Component {
public:
    JLang::Data data;

    static void Describe(Type<JLangSimple>& type);

private:
    void OnStart() override;
};

class JLangSimpleLong : public JLangSimple {};

// Gives its image the sprite for the chosen language, else the first one.
class LocalizeImage : public Component {
public:
    struct Data {
        std::string language;
        Sprite sp;

        static void Describe(Type<Data>& type);
    };

    std::vector<Data> datas;

    static void Describe(Type<LocalizeImage>& type);

    void Add(std::string language);
    void Clear() { datas.clear(); }

private:
    void OnEnable() override;
};

}  // namespace vantoria
