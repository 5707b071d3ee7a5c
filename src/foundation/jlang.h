#pragma once

#include <string>

namespace vantoria {

class Json;

enum class Locale { Auto, Kor, Eng };

// Names and descriptions that the data holds as a Korean and an English text.
struct JLang {
    // In data it is {"ko": "...", "en": "..."}, or a term whose two texts it takes.
    struct Data {
        std::string ko, en;
    };
    using LongData = Data;

    static inline Locale locale = Locale::Auto;

    static bool isKorean();
    static const std::string& Get(const Data& pair) { return isKorean() ? pair.ko : pair.en; }
    static std::string Get(std::string_view ko, std::string_view en) { return std::string(isKorean() ? ko : en); }
    // A pair that was never set gives the empty text.
    static const std::string& ToStr(const Data& pair) { return Get(pair); }
};

void ReadValue(const Json& json, JLang::Data& pair);

}  // namespace vantoria
