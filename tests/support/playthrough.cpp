/*
 * Runs the game under the driver inside the test's process, turning options into a command line
 * and scripts into single commands. It keeps count of the logged errors, so that those nobody took
 * fail the test at the end.
 */
#include "support/playthrough.h"

#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "engine/ui/inspection.h"

namespace vantoria {

// The count is taken before the start, so errors logged while starting are included.
Playthrough::Playthrough(std::string_view options) : knownErrors(LoggedErrorCount()) {
    SetLogLevel(LogLevel::Warning);
    Restart(options);
}

Playthrough::~Playthrough() {
    // Quits the game first, so that errors logged during the shutdown count too.
    driver.reset();
    EXPECT_EQ(TakeErrors(), 0) << "errors were logged";
}

void Playthrough::Restart(std::string_view options) {
    // The first word takes the place of the program's name.
    std::vector<std::string> words = {"vantoria-drive"};
    for (drive::Words rest(options); !rest.empty();) words.push_back(rest.Text());
    std::vector<char*> arguments;
    // These point into words, which must not grow from here on.
    for (std::string& word : words) arguments.push_back(word.data());

    LaunchOptions launch = *ReadCommandLine(static_cast<int>(arguments.size()), arguments.data(), Program::Driver);
    // A data folder given in the options wins over the temporary one.
    if (launch.engine.device.dataFolder.empty()) launch.engine.device.dataFolder = folder.path();
    // Destroys the old driver before it builds the new one, so two games never share the folder.
    driver.emplace(launch);
}

Json Playthrough::Do(std::string_view script) {
    Json answer;
    const std::string lines = ReplaceAll(std::string(script), ";", "\n");
    for (const std::string_view line : Split(lines, '\n')) {
        if (drive::Words(line).empty()) continue;
        answer = driver->Execute(line);
        if (!answer["ok"].AsBool()) throw Error("{}: {}", line, answer["error"].AsString());
    }
    return answer;
}

bool Playthrough::Shows(std::string_view words) {
    return std::ranges::any_of(VisibleTexts(), [&](const VisibleText& t) { return t.text.find(words) != t.text.npos; });
}

int Playthrough::TakeErrors() {
    // Moves the mark up to the present count and returns the difference: 3 known and 5 logged give
    // 2, and a second call gives 0.
    return LoggedErrorCount() - std::exchange(knownErrors, LoggedErrorCount());
}

}  // namespace vantoria
