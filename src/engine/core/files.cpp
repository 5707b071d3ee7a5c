#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace vantoria {
namespace {

class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) close(number);
    }

    bool isOpen() const { return number >= 0; }
    bool Sync() const { return fsync(number) == 0; }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }

    std::optional<std::string> ReadAll() const {
        std::string bytes;
        char block[1 << 16];
        while (const ssize_t count = read(number, block, sizeof block)) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) bytes.append(block, count);
        }
        return bytes;
    }

private:
    int number;
};

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    const Descriptor input(file, O_RDONLY);
    return input.isOpen() ? input.ReadAll() : std::nullopt;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes, Durability durability) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(folder, reportedByTheWrite);

    const std::string temporary = file.string() + ".tmp";
    const bool synced = durability == Durability::Synced;
    const Descriptor output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    const bool written = output.isOpen() && output.WriteAll(bytes) && (!synced || output.Sync());
    if (!written || rename(temporary.c_str(), file.c_str()) != 0) {
        const std::string cause = std::strerror(errno);
        unlink(temporary.c_str());
        throw Error("cannot write {}: {}", file.string(), cause);
    }
    // The rename itself only lasts once the folder is on the disk.
    if (synced) Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

bool TryWriteFile(const std::filesystem::path& file, std::string_view bytes, Durability durability) {
    try {
        WriteFile(file, bytes, durability);
        return true;
    } catch (const Error& error) {
        LogWarning("{}", error.what());
        return false;
    }
}

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "vantoria-XXXXXX";
    if (!mkdtemp(name.data())) throw Error("cannot make {}: {}", name, std::strerror(errno));
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code leftBehind;
    std::filesystem::remove_all(path_, leftBehind);
}

}  // namespace vantoria
