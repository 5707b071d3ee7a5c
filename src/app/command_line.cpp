/*
 * Builds the LaunchOptions that a program starts with. Defaults for the player or the driver are
 * laid down first, and the parser then writes each option that was given over its own part of
 * them. The options are bound by reference, so the struct has to outlive the parse. A bad value
 * ends in an Error, and a request for help in an empty optional.
 */
#include <CLI/CLI.hpp>
#include <array>
#include <ctime>
#include <random>

#include "app/launch.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"

namespace vantoria {
namespace {

constexpr int64_t kDriverClockStart = 1893499200;  // 2030-01-01T12:00:00Z

// Reads the time, writes it out again in the same form and accepts only text that comes back
// unchanged. 2030-02-30T12:00:00Z is read, becomes 2 March in timegm, and so no longer matches. A
// month without its leading zero fails in the same way.
int64_t ParseUtc(const std::string& text) {
    constexpr const char* kForm = "%Y-%m-%dT%H:%M:%SZ";
    std::tm time{};
    const char* end = strptime(text.c_str(), kForm, &time);
    // A day that the month does not have would slip into the next one.
    const time_t seconds = end && !*end ? timegm(&time) : -1;
    std::array<char, 32> written{};
    // A time before 1970 gives a negative count, is not written out and is refused too.
    if (seconds >= 0 && gmtime_r(&seconds, &time)) std::strftime(written.data(), written.size(), kForm, &time);
    if (written.data() != text) throw Error("--now: \"{}\" is not a time such as 2030-01-01T12:00:00Z", text);
    return seconds;
}

// CLI11 takes an empty string as a pass and any other as the message to show. Setting bit 0x20
// turns a capital into its small letter, so KR and kr both pass, while K1 does not.
std::string CheckCountry(const std::string& text) {
    // A phone's network reports its country in small letters.
    const bool isCode =
        text.size() == 2 && std::ranges::all_of(text, [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; });
    return isCode ? std::string() : fmt::format("\"{}\" is not a country code such as KR", text);
}

// The driver asks neither the machine's settings nor its random source, so its language, country
// and seed stay as EngineOptions has them, and its clock starts at a fixed time.
LaunchOptions DefaultsFor(Program program) {
    LaunchOptions options{GameEngineOptions()};
    EngineOptions& engine = options.engine;
    if (program == Program::Driver) {
        engine.device.platform = Platform::Phone;
        engine.virtualClockStart = kDriverClockStart;
        return options;
    }
    const DeviceProfile detected = DetectDevice("vantoria");
    // Taken over one by one, because assigning the whole profile would also replace the
    // application version that GameEngineOptions has set.
    engine.device.language = detected.language;
    engine.device.country = detected.country;
    engine.device.dataFolder = detected.dataFolder;
    engine.seed = std::random_device{}();
    engine.hasSound = true;
    return options;
}

// The words are the keys of the map. The check runs before the callback, so the lookup finds its
// word. The callback runs long after this function has returned, so it holds the map by copy and
// only the value by reference.
template <class Value>
void AddChoice(CLI::App& parser, const char* name, Value& value, std::map<std::string, Value> choices,
               const char* help) {
    parser
        .add_option_function<std::string>(
            name, [&value, choices](const auto& word) { value = choices.at(word); }, help)
        ->check(CLI::IsMember(choices));
}

void AddOptions(CLI::App& parser, LaunchOptions& options) {
    using Text = const std::string&;
    EngineOptions& engine = options.engine;
    DeviceProfile& device = engine.device;
    // Goes before the game's own folders and leaves them in the list, so the folder needs to hold
    // only the files that it replaces.
    const auto putInFront = [&](Text folder) { engine.assetFolders.emplace(engine.assetFolders.begin(), folder); };

    parser.add_option("--data-dir", device.dataFolder, "The folder that holds the save");
    parser.add_option_function<std::string>("--assets", putInFront, "A folder whose files replace those of assets/")
        ->check(CLI::ExistingDirectory);
    parser.add_option_function<std::string>(
        "--size", [&](Text size) { engine.size = ParseSize(size); }, "The window, as WxH");
    parser.add_option("--seed", engine.seed, "The random seed");
    parser.add_option("--language", device.language, "The device's language")->check(CLI::IsMember({"ko", "en"}));
    parser.add_option("--country", device.country, "The device's country, such as KR")
        ->check(CLI::Validator(CheckCountry, "CC"));
    AddChoice(parser, "--device", device.platform, {{"desktop", Platform::Desktop}, {"phone", Platform::Phone}},
              "On a phone the touch controllers steer");
    AddChoice(parser, "--controller", device.controller,
              {{"stick", ControllerKind::Stick}, {"pad", ControllerKind::Pad}, {"tilt", ControllerKind::Tilt}},
              "The controller that the battle holds");
    parser.add_flag_callback(
        "--offline", [&] { device.isOnline = false; }, "The network is not reachable");
    parser.add_flag("--dev", device.isDeveloper, "Offer the developer panel");
    // Without this option the optional stays empty, and Launch begins with the splash.
    parser.add_option("--stage", options.stage, "Go straight into that battle; 150 is time attack");
}

}  // namespace

glm::ivec2 ParseSize(std::string_view text) {
    constexpr int kSmallest = 16, kLargest = 8192;
    const auto sides = Split(text, 'x');
    // A side that is no number becomes 0, which is below the smallest size and so fails the same
    // test as one out of range. For "1280" the front and the back are the same element, which is
    // why the number of sides is tested as well.
    const glm::ivec2 size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
    if (sides.size() != 2 || size != glm::clamp(size, kSmallest, kLargest)) {
        throw Error("\"{}\" is not a size such as 1280x720", text);
    }
    return size;
}

std::optional<LaunchOptions> ReadCommandLine(int argc, char** argv, Program program) {
    LaunchOptions options = DefaultsFor(program);
    CLI::App parser{"Vantoria, an arcade air-combat game"};
    AddOptions(parser, options);
    // An option that is not added here is unknown to the parser, so the player refuses --now and
    // the driver refuses --check-assets.
    if (program == Program::Driver) {
        const auto setClock = [&](const std::string& text) { options.engine.virtualClockStart = ParseUtc(text); };
        parser.add_option_function<std::string>("--now", setClock, "Where the clock starts: 2030-01-01T12:00:00Z");
    } else {
        parser.add_flag("--check-assets", options.onlyCheckAssets, "Load every asset and name what is wrong");
    }

    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a CLI::ParseError, so it has to be caught before the general case,
        // or asking for help would end as an error.
        fmt::print("{}", parser.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw Error("{}", error.what());
    }
    return options;
}

}  // namespace vantoria
