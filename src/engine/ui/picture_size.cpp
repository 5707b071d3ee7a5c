/*
 * Reads the longer side of a picture from its header without decoding anything. The first bytes
 * choose the format, and its reader looks at fixed offsets, or for JPEG steps from segment to
 * segment. Reads past the end give 0, so a file that is cut short cannot lead outside the span.
 */
#include "engine/ui/picture_size.h"

#include <algorithm>
#include <string_view>

namespace vantoria {
namespace {

using Bytes = std::span<const uint8_t>;

bool HasTag(Bytes bytes, size_t at, std::string_view tag) {
    // A char may be signed, so it is cast before a byte such as 0x89 is compared.
    const auto isSame = [](char wanted, uint8_t found) { return static_cast<uint8_t>(wanted) == found; };
    return at + tag.size() <= bytes.size() && std::ranges::equal(tag, bytes.subspan(at, tag.size()), isSame);
}

// Bytes past the end read as 0.
uint32_t BigEndian(Bytes bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = at; i < at + count; ++i) value = value << 8 | (i < bytes.size() ? bytes[i] : 0);
    return value;
}

uint32_t LittleEndian(Bytes bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) value |= BigEndian(bytes, at + i, 1) << (8 * i);
    return value;
}

std::optional<uint32_t> OfPng(Bytes bytes) {
    if (!HasTag(bytes, 12, "IHDR")) return {};
    return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

std::optional<uint32_t> OfWebp(Bytes bytes) {
    constexpr uint32_t kSide = 0x3FFF;
    // This header stores each side less one, in three bytes.
    if (HasTag(bytes, 12, "VP8X")) return std::max(LittleEndian(bytes, 24, 3), LittleEndian(bytes, 27, 3)) + 1;
    if (HasTag(bytes, 12, "VP8 ")) {
        // The two bits above the 14 of the side hold a scaling hint and are masked off.
        return std::max(LittleEndian(bytes, 26, 2) & kSide, LittleEndian(bytes, 28, 2) & kSide);
    }
    if (!HasTag(bytes, 12, "VP8L")) return {};
    // Two sides of 14 bits, each less one, packed into one number with the width lowest.
    const uint32_t sides = LittleEndian(bytes, 21, 4);
    return std::max(sides & kSide, sides >> 14 & kSide) + 1;
}

// The size is in the first segment that starts a frame.
std::optional<uint32_t> OfJpeg(Bytes bytes) {
    // Starts after the two opening bytes. A segment's length counts its own two bytes but not the
    // marker's, hence the 2. Even a length of 0 moves on, so the loop ends.
    for (size_t at = 2; at + 1 < bytes.size() && bytes[at] == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
        const uint8_t marker = bytes[at + 1];
        const bool hasNoLength = marker < 0xC0 || (marker >= 0xD0 && marker <= 0xD9) || marker == 0xFF;
        if (hasNoLength) return {};
        // The three exceptions lie among the frame markers but carry tables or are reserved.
        const bool startsFrame = marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    }
    return {};
}

}  // namespace

std::optional<uint32_t> DeclaredLongerSide(Bytes bytes) {
    if (HasTag(bytes, 0, "\x89PNG")) return OfPng(bytes);
    if (HasTag(bytes, 0, "RIFF") && HasTag(bytes, 8, "WEBP")) return OfWebp(bytes);
    if (HasTag(bytes, 0, "\xFF\xD8")) return OfJpeg(bytes);
    return {};
}

}  // namespace vantoria
