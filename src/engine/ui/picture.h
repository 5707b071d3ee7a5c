#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vantoria {

// A decoded image: RGBA with premultiplied alpha, top row first.
struct Picture {
    uint64_t id = 0;  // Never given twice.
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;

    // Reads PNG, JPEG or WebP. Empty for anything else, and for a picture too large to be meant for a screen.
    static std::optional<Picture> Decode(std::span<const uint8_t> bytes);

    // The pixels at a smaller size, each the average of those it covers.
    std::vector<uint8_t> Shrunk(int toWidth, int toHeight) const;
};

}  // namespace vantoria
