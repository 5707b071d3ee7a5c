#pragma once

#include "drive/driver.h"

namespace vantoria {

// The whole game under the driver, in the test's own process, so that a test can both tap and look at the save.
// The test fails when a command does, or when anything logs an error that it did not take with TakeErrors.
class Playthrough {
public:
    // Options as on the command line: "--stage 4 --seed 2".
    explicit Playthrough(std::string_view options = "");
    ~Playthrough();

    // Commands, separated by ";" or line breaks. Throws at the first that fails, and gives the last one's answer.
    Json Do(std::string_view script);
    // One command that may fail.
    bool Try(std::string_view command) { return driver->Execute(command)["ok"].AsBool(); }
    // Whether a text on the screen holds these words.
    bool Shows(std::string_view words);
    // Quits and starts again on the same data folder.
    void Restart(std::string_view options = "");

    int TakeErrors();
    const std::filesystem::path& dataFolder() const { return folder.path(); }

private:
    TemporaryFolder folder;
    std::optional<drive::Driver> driver;
    int knownErrors;
};

}  // namespace vantoria
