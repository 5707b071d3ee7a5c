#include "engine/core/log.h"

#define SPDLOG_COMPILED_LIB
#define SPDLOG_FMT_EXTERNAL
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace vantoria {
namespace {

int errorCount = 0;

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("vantoria", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%^%l%$: %v");
        return made;
    }();
    return logger;
}

// The length of the well-formed UTF-8 character at the start, or 0.
size_t CharacterLength(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    if (first < 0x80) return 1;
    const size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : 2;
    if (first < 0xC2 || first > 0xF4 || text.size() < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    // Too long a form, a half of a UTF-16 pair, or past the last character.
    const unsigned char second = byte(1);
    if ((first == 0xE0 && second < 0xA0) || (first == 0xED && second > 0x9F)) return 0;
    if ((first == 0xF0 && second < 0x90) || (first == 0xF4 && second > 0x8F)) return 0;
    return length;
}

// Lines quote what came from outside: saves, cloud documents, catalogues. Bytes that are not text, and control
// characters that would start a line of their own or steer the terminal, are written as \xNN.
std::string Printable(std::string_view line) {
    std::string printable;
    printable.reserve(line.size());
    while (!line.empty()) {
        const size_t length = CharacterLength(line);
        const auto first = static_cast<unsigned char>(line[0]);
        if (length == 0 || first < 0x20 || first == 0x7F) {
            printable += fmt::format("\\x{:02X}", first);
            line.remove_prefix(1);
        } else {
            printable += line.substr(0, length);
            line.remove_prefix(length);
        }
    }
    return printable;
}

spdlog::level::level_enum ToLibraryLevel(LogLevel level) {
    if (level == LogLevel::Error) return spdlog::level::err;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) ++errorCount;
    const std::string printable = Printable(line);
    Logger().log(ToLibraryLevel(level), spdlog::string_view_t(printable.data(), printable.size()));
}

void SetLogLevel(LogLevel level) {
    Logger().set_level(ToLibraryLevel(level));
}

int LoggedErrorCount() {
    return errorCount;
}

}  // namespace vantoria
