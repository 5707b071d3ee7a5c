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

spdlog::level::level_enum ToLibraryLevel(LogLevel level) {
    if (level == LogLevel::Error) return spdlog::level::err;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) ++errorCount;
    Logger().log(ToLibraryLevel(level), spdlog::string_view_t(line.data(), line.size()));
}

void SetLogLevel(LogLevel level) {
    Logger().set_level(ToLibraryLevel(level));
}

int LoggedErrorCount() {
    return errorCount;
}

}  // namespace vantoria
