#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vantoria {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

enum class Durability { Cached, Synced };

// Replaces the file whole or not at all, and makes its folder if need be. Synced waits until the disk has it.
// Throws an Error that names the cause.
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
