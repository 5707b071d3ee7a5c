#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vantoria {

// An image for the interface. A large one is kept packed, as the atlas seldom asks for it twice.
struct Picture {
    uint64_t id = 0;  // Never given twice.
    int width = 0, height = 0;

    // Reads PNG, JPEG or WebP. Empty for anything else, and for a picture too large to be meant for a screen.
    static std::optional<Picture> Decode(std::span<const uint8_t> bytes);

    // The pixels at a smaller size, each the average of those it covers: RGBA with premultiplied alpha, top row first.
    std::vector<uint8_t> Shrunk(int toWidth, int toHeight) const;

private:
    std::vector<uint8_t> TakePixels() const;

    std::vector<uint8_t> packed;
    mutable std::vector<uint8_t> unpacked;
};

}  // namespace vantoria
