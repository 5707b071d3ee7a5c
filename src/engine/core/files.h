#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/error.h"

namespace vantoria {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

enum class Durability { Cached, Synced };

// A file that could not be written. The text names the file at fault, which may be the temporary one beside it; the
// code is the system's, for those who tell the player why.
class WriteError : public Error {
public:
    WriteError(int code, std::string_view text) : Error("{}", text), code(code) {}
    WriteError(const std::filesystem::path& file, int code);
    WriteError(const std::filesystem::path& file, int code, std::string_view cause);

    int code;
};

// Replaces the file whole or not at all, and makes its folder if need be. Synced waits until the disk has it.
// It never writes through a link: one in the way of its temporary file is left alone, and the write fails.
// Throws a WriteError.
void WriteFile(const std::filesystem::path& file, std::string_view bytes, Durability durability = Durability::Cached);
// The same for a file that the game can do without: a failure is only a warning in the log.
bool TryWriteFile(const std::filesystem::path& file, std::string_view bytes,
                  Durability durability = Durability::Cached);

// A new, empty folder that is removed again.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace vantoria
