/*
 * Reads commands from standard input, one to a line, and prints one JSON answer for each. The exit
 * code is 0 only if all of them succeeded.
 */
#include <iostream>

#include "drive/driver.h"

namespace {

// True when every command succeeded.
bool RunScript(vantoria::drive::Driver& driver) {
    bool allSucceeded = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (vantoria::drive::Words(line).empty() || line.starts_with('#')) continue;
        const vantoria::Json answer = driver.Execute(line);
        // A failed command does not stop the script; it only settles the result.
        allSucceeded &= answer["ok"].AsBool();
        // std::endl flushes, so a program at the other end of a pipe can read each answer before
        // it sends the next line.
        std::cout << answer.Dump() << std::endl;
    }
    return allSucceeded;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vantoria;
    try {
        const auto options = ReadCommandLine(argc, argv, Program::Driver);
        if (!options) return 0;
        drive::Driver driver(*options);
        return RunScript(driver) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantoria-drive: {}\n", error.what());
        return 1;
    }
}
