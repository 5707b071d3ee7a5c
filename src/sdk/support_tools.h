#pragma once

#include <string>

namespace vantoria::Kelvro {

struct SupportTools {
    // This installation's identifier. It is made and stored the first time, and never changes.
    static std::string UUID_LONG();
    // Its last twelve characters.
    static std::string UUID_SHORT();
};

}  // namespace vantoria::Kelvro
