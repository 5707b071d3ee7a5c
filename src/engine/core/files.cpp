#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace vantoria {
namespace {

class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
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

    // Into room made for the length that the file says it has, so that a large one is read straight into place, in a
    // few calls and with no copying; one that says nothing of its length is read all the same.
    std::optional<std::string> ReadAll() const {
        constexpr size_t kLeastRoom = 1 << 16;
        struct stat found {};
        const size_t told = fstat(number, &found) == 0 && found.st_size > 0 ? size_t(found.st_size) : 0;
        // One more than it says, so that the end is seen without growing.
        std::string bytes(told > 0 ? told + 1 : kLeastRoom, '\0');
        size_t filled = 0;
        for (;;) {
            if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
            const ssize_t count = read(number, bytes.data() + filled, bytes.size() - filled);
            if (count == 0) break;
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) filled += size_t(count);
        }
        bytes.resize(filled);
        if (told == 0) bytes.shrink_to_fit();
        return bytes;
    }

private:
    int number;
};

// Whatever stands where a file is to go, unless it is a plain file.
std::optional<WriteError> Obstacle(const std::filesystem::path& path) {
    struct stat found {};
    if (lstat(path.c_str(), &found) != 0 || S_ISREG(found.st_mode)) return std::nullopt;
    if (S_ISLNK(found.st_mode)) return WriteError(path, ELOOP, "it is a link, and the game writes through none");
    if (S_ISDIR(found.st_mode)) return WriteError(path, EISDIR, "it is a folder");
    return WriteError(path, EEXIST, "something other than a file is there");
}

// Made new, so that nothing planted under its name is written through. A plain file of that name is what a write that
// was cut short left, and goes.
Descriptor CreateTemporary(const std::filesystem::path& temporary) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    Descriptor output(temporary, kFlags);
    if (output.isOpen() || errno != EEXIST) return output;
    if (std::optional<WriteError> obstacle = Obstacle(temporary)) throw *obstacle;
    unlink(temporary.c_str());
    output = Descriptor(temporary, kFlags);
    return output;
}

}  // namespace

WriteError::WriteError(const std::filesystem::path& file, int code) : WriteError(file, code, std::strerror(code)) {}

WriteError::WriteError(const std::filesystem::path& file, int code, std::string_view cause)
    : WriteError(code, fmt::format("cannot write {}: {}", file.string(), cause)) {}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    const Descriptor input(file, O_RDONLY);
    return input.isOpen() ? input.ReadAll() : std::nullopt;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes, Durability durability) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(folder, reportedByTheWrite);

    const std::filesystem::path temporary = file.string() + ".tmp";
    const bool synced = durability == Durability::Synced;
    const Descriptor output = CreateTemporary(temporary);
    if (!output.isOpen()) throw WriteError(temporary, errno);
    if (!output.WriteAll(bytes) || (synced && !output.Sync())) {
        const int code = errno;
        unlink(temporary.c_str());
        throw WriteError(temporary, code);
    }
    if (rename(temporary.c_str(), file.c_str()) != 0) {
        const int code = errno;
        unlink(temporary.c_str());
        throw Obstacle(file).value_or(WriteError(file, code));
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
