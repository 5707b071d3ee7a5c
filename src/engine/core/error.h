#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace vantoria {

// Something is wrong with a file, a value or the machine. The text is one line that a person can act on.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace vantoria
