/*
 * Words a death in Korean and English for JLang; a fall leaves the killer out.
 */
#include "combat/actors/die.h"

#include <fmt/core.h>

#include "foundation/jlang.h"

namespace vantoria {

std::string Die::GetChatMsg(Type type, std::string_view killed, std::string_view killer) {
    switch (type) {
        case Type::Fall:
            return JLang::Get(fmt::format("{}가 낙사했습니다.", killed), fmt::format("{} falled.", killed));
        case Type::OnAttacked:
            return JLang::Get(fmt::format("{}이 {}을 처치했습니다.", killer, killed),
                              fmt::format("{} punished {}.", killer, killed));
    }
    // Reached only when type holds a value that is none of the enumerators.
    return "undefined death";
}

}  // namespace vantoria
