#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace vantoria::fuzz {

// One way by which text from outside gets into the game.
struct Reader {
    const char* name;
    std::vector<std::string> samples;  // Good texts, to be spoiled.
    bool isJson = true;
    // False when the text was refused in good order. Whatever it throws is a finding, as is a crash or a hang.
    std::function<bool(const std::string& text)> read;
};

// Plays the driver's game for a while first, to have saves with something in them.
std::vector<Reader> AllReaders(drive::Driver& driver);

}  // namespace vantoria::fuzz
