// vantoria-fuzz SECONDS [OPTIONS]: feeds spoiled texts to every reader of outside text, and takes the driver's options.
// The text in hand is kept in a file, which stays behind after a finding. Run it under the sanitizers.
#include <unistd.h>

#include <chrono>

#include "engine/core/number_text.h"
#include "fuzz/mutator.h"
#include "fuzz/readers.h"

namespace vantoria::fuzz {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr unsigned kSecondsThatAreAHang = 120;

struct Tally {
    WallClock::duration time{};
    int fed = 0, accepted = 0;
};

std::string Spoil(Mutator& mutator, const Reader& reader) {
    const std::string& sample = mutator.random.Pick(reader.samples);
    return reader.isJson && mutator.random.Range(0, 2) == 0 ? mutator.Twist(sample) : mutator.Garble(sample);
}

// Each reader gets an equal share of the time.
void Run(const LaunchOptions& options, std::chrono::seconds duration) {
    const auto evidence = std::filesystem::temp_directory_path() / fmt::format("vantoria-fuzz-{}.txt", getpid());
    fmt::print(stderr, "The text in hand is in {}\n", evidence.string());
    drive::Driver driver(options);
    const std::vector<Reader> readers = AllReaders(driver);
    std::vector<Tally> tallies(readers.size());
    Mutator mutator(options.engine.seed);

    for (const auto end = WallClock::now() + duration; WallClock::now() < end;) {
        const auto tally = std::ranges::min_element(tallies, {}, &Tally::time);
        const Reader& reader = readers[tally - tallies.begin()];
        const auto start = WallClock::now();
        const std::string text = Spoil(mutator, reader);
        WriteFile(evidence, fmt::format("{}\n{}", reader.name, text));
        alarm(kSecondsThatAreAHang);
        tally->accepted += reader.read(text);
        ++tally->fed;
        tally->time += WallClock::now() - start;
    }

    std::filesystem::remove(evidence);
    for (size_t i = 0; i < readers.size(); ++i) {
        fmt::print("{:16}{:9} texts,{:9} accepted\n", readers[i].name, tallies[i].fed, tallies[i].accepted);
    }
}

}  // namespace
}  // namespace vantoria::fuzz

int main(int argc, char** argv) {
    using namespace vantoria;
    try {
        const std::optional<int> seconds = argc > 1 ? ParseInt(argv[1]) : std::nullopt;
        if (!seconds) throw Error("usage: vantoria-fuzz SECONDS [OPTIONS]");
        const auto options = ReadCommandLine(argc - 1, argv + 1, Program::Driver);
        SetLogLevel(LogLevel::Error);
        if (options) fuzz::Run(*options, std::chrono::seconds(*seconds));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantoria-fuzz: {}\n", error.what());
        return 1;
    }
}
