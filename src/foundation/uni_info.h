#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/ui/sprite.h"
#include "foundation/step_type.h"

namespace vantoria {

// The table of interface texts that follow JLang's language (assets/tables/uni_infos.json).
struct UniInfo {
    // The objective MoveTo and the text "MoveTo" are different keys.
    using Key = std::variant<StepType, std::string_view>;
    static constexpr const char* kTableFile = "tables/uni_infos.json";

    // With v0 in place of every "[v0]". A missing key gives a text that says so.
    static std::string Title(Key key, std::string_view v0 = {});
    static Sprite Icon(std::string_view key);
};

struct UniInfoStatic {
    static std::string Title(UniInfo::Key key, std::string_view v0 = {});
    static std::string Desc(UniInfo::Key key, std::string_view v0 = {});
    static Sprite Icon(UniInfo::Key key);
};

}  // namespace vantoria
