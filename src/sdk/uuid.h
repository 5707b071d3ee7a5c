#pragma once

#include <string>

namespace vantoria::Kelvro {

struct UUID {
    // A new time-based identifier (version 1) with a random node, as 36 upper-case characters.
    static std::string M_Create_UUID();
};

}  // namespace vantoria::Kelvro
