#pragma once

#include "engine/scene/component.h"
#include "foundation/jlang.h"

namespace vantoria {

// How one kind of personal best or tally is shown: the template "UserRecords/<kind>".
class Record : public Component {
public:
    enum class Type { Kill, Death, StageHighScore, TimeAttakHighScore };

    struct S {
        Type t = Type::Kill;
        float v = 0;

        static void Describe(vantoria::Type<S>& type);

        const Record& r() const;
    };

    JLang::Data title;
    JLang::LongData desc;

    static void Describe(vantoria::Type<Record>& type);
};

}  // namespace vantoria
