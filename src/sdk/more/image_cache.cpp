/*
 * Maps picture addresses to files and checks what is stored and shown. FileOf gives the file for
 * an address, Keep writes downloaded bytes to it, and Verify decodes it before use; the last two
 * refuse a picture whose longer side is above 4096.
 */
#include "sdk/more/image_cache.h"

#include <cstring>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/ui/picture.h"
#include "engine/ui/picture_size.h"

namespace vantoria::Kelvro {
namespace {

constexpr uint32_t kLongestSide = 4096;
constexpr size_t kLongestName = 128;

bool IsPlainName(std::string_view name) {
    // Unsigned, so that bytes above 127 do not turn negative and count as control characters.
    const auto isOdd = [](unsigned char letter) { return letter <= ' ' || std::strchr("\\:*?\"<>|#", letter); };
    return !name.empty() && name.size() <= kLongestName && name.front() != '.' && std::ranges::none_of(name, isOdd);
}

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

bool HasSensibleSize(std::string_view bytes) {
    const std::optional<uint32_t> side = DeclaredLongerSide(AsBytes(bytes));
    return side && *side <= kLongestSide;
}

}  // namespace

std::string ImageCache::FileOf(std::string_view address) {
    // Without a slash, npos + 1 wraps to 0 and keeps the whole address. "pics/a.png" gives
    // "a.png"; "a.png?v=2" is refused for its question mark.
    const std::string_view name = address.substr(address.rfind('/') + 1);
    if (!IsPlainName(name)) throw Error("a picture's address does not end in a plain file name");
    return Device::Get().dataFolder / name;
}

bool ImageCache::Keep(const std::string& file, std::string_view bytes) {
    return HasSensibleSize(bytes) && TryWriteFile(file, bytes);
}

bool ImageCache::Verify(const std::string& file) {
    const std::string bytes = ReadFile(file).value_or("");
    // The declared size is checked before decoding, so an oversized picture is not unpacked.
    if (HasSensibleSize(bytes) && Picture::Decode(AsBytes(bytes))) return true;
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return false;
}

}  // namespace vantoria::Kelvro
