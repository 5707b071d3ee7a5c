#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vantoria::fuzz {

// Spoils good texts a little.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : random(seed) {}

    // Changes bytes and runs of bytes, with no regard for syntax.
    std::string Garble(std::string text);
    // Changes values and members of a JSON document, which stays well-formed and so gets past the parser.
    std::string Twist(const std::string& document);

    Random random;
};

}  // namespace vantoria::fuzz
