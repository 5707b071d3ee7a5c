#pragma once

#include <string>
#include <string_view>

namespace vantoria {

// The line that tells of a death.
struct Die {
    enum class Type { OnAttacked, Fall };

    static std::string GetChatMsg(Type type, std::string_view killed, std::string_view killer);
};

}  // namespace vantoria
