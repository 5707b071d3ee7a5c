#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace vantoria {

// Names are known for the values from 0 up to this. An enumeration that goes higher specialises it.
template <class Enum>
inline constexpr int kEnumValueLimit = 128;

// The names of an enumeration's values, so that data can say "Missile" instead of 6.
class EnumNames {
public:
    // From the signature of a function whose template arguments are those values.
    explicit EnumNames(std::string_view signature);

    // Empty for a value without a name.
    std::string_view NameOf(int value) const;
    // Throws an Error that lists the names.
    int ValueOf(std::string_view name) const;

private:
    std::vector<std::string_view> names;
};

// The compiler spells a value that has a name as "Type::Name", and one that has none as "(Type)7".
template <auto... Values>
const char* SignatureWith() {
    return __PRETTY_FUNCTION__;
}

template <class Enum>
const EnumNames& NamesOf() {
    static const EnumNames names([]<int... Values>(std::integer_sequence<int, Values...>) {
        return SignatureWith<static_cast<Enum>(Values)...>();
    }(std::make_integer_sequence<int, kEnumValueLimit<Enum>>{}));
    return names;
}

template <class Enum>
std::string_view EnumName(Enum value) {
    return NamesOf<Enum>().NameOf(static_cast<int>(value));
}

}  // namespace vantoria
