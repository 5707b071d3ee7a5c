#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace vantoria {

// The longer side that the header of a PNG, JPEG or WebP file declares. A few bytes can stand for gigabytes of
// pixels, so this is asked before a file is decoded. Nothing for any other bytes.
std::optional<uint32_t> DeclaredLongerSide(std::span<const uint8_t> bytes);

}  // namespace vantoria
