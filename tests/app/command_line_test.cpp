/*
 * Checks how ReadCommandLine turns words into LaunchOptions, and that it throws an Error naming
 * what it would not take. Read parts one line into words and hands them over as main would,
 * program name first. One test reads the values back from a full line and from an empty one, the
 * other goes through lines that must be refused.
 */
#include <gtest/gtest.h>

#include "app/launch.h"
#include "engine/core/error.h"
#include "engine/core/strings.h"

namespace vantoria {
namespace {

LaunchOptions Read(std::string_view line, Program program = Program::Driver) {
    std::vector<std::string> words = {"vantoria"};
    for (const std::string_view word : Split(line, ' ')) {
        if (!word.empty()) words.emplace_back(word);
    }
    // The pointers are taken only once words is complete: adding a word after that could move the
    // strings and leave them dangling.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    return *ReadCommandLine(static_cast<int>(arguments.size()), arguments.data(), program);
}

TEST(CommandLine, TakesEachOptionAsTheDriverDescribesIt) {
    const LaunchOptions options = Read(
        "--data-dir /tmp/save --size 800x600 --seed 9 --language ko --country KR --device desktop "
        "--controller pad --offline --stage 150 --now 2031-02-28T23:59:59Z");
    const EngineOptions& engine = options.engine;
    EXPECT_EQ(engine.device.dataFolder, "/tmp/save");
    EXPECT_EQ(engine.size, glm::ivec2(800, 600));
    EXPECT_EQ(engine.seed, 9U);
    EXPECT_EQ(engine.device.language, "ko");
    EXPECT_EQ(engine.device.country, "KR");
    EXPECT_EQ(engine.device.platform, Platform::Desktop);
    EXPECT_EQ(engine.device.controller, ControllerKind::Pad);
    EXPECT_FALSE(engine.device.isOnline);
    EXPECT_EQ(options.stage, 150);
    // 22339 days lie between 1 January 1970 and 1 March 2031, so the last second of that February
    // is 22339 * 86400 - 1 = 1930089599.
    EXPECT_EQ(engine.virtualClockStart, 1930089599);

    const EngineOptions plain = Read("").engine;
    EXPECT_EQ(plain.size, glm::ivec2(1280, 720));
    EXPECT_EQ(plain.device.language, "en");
    EXPECT_EQ(plain.device.country, "US");
    EXPECT_EQ(plain.device.platform, Platform::Phone);
}

TEST(CommandLine, RefusesWhatItCannotTakeAndSaysWhy) {
    const struct {
        const char* line;
        Program program;
        // Where the name holds escaped quotes, the message must quote the refused value; elsewhere
        // the bare word is enough.
        const char* named;
    } cases[] = {
        {"--bogus", Program::Player, "--bogus"},
        {"--now 2030-01-01T12:00:00Z", Program::Player, "--now"},
        {"--check-assets", Program::Driver, "--check-assets"},
        {"--size 12", Program::Driver, "\"12\""},
        {"--size 0x720", Program::Driver, "\"0x720\""},
        {"--language fr", Program::Driver, "fr"},
        {"--country korea", Program::Driver, "\"korea\""},
        {"--country K1", Program::Driver, "\"K1\""},
        {"--device tablet", Program::Driver, "tablet"},
        {"--seed many", Program::Driver, "--seed"},
        {"--now 2030-02-30T12:00:00Z", Program::Driver, "\"2030-02-30T12:00:00Z\""},
        {"--now 2030", Program::Driver, "\"2030\""},
    };
    for (const auto& c : cases) {
        try {
            Read(c.line, c.program);
            // Not fatal, so the remaining lines are still tried.
            ADD_FAILURE() << c.line << " was taken";
        } catch (const Error& error) {
            EXPECT_TRUE(std::string_view(error.what()).find(c.named) != std::string_view::npos)
                << c.line << " gave: " << error.what();
        }
    }
}

}  // namespace
}  // namespace vantoria
