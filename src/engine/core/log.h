#pragma once

#include <fmt/core.h>

#include <string_view>

namespace vantoria {

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view line);
// Lines below this level are dropped.
void SetLogLevel(LogLevel level);
// How many errors the process has logged. An error means a bug or broken data, so tests and tools watch this.
int LoggedErrorCount();

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace vantoria
