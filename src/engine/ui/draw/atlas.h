#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text/fonts.h"

namespace vantoria {

struct Picture;

// The one texture from which the whole interface is drawn. Glyphs and pictures enter it at the size in pixels at
// which they are shown, which keeps them sharp with plain bilinear sampling. Pixels are RGBA, premultiplied.
class Atlas {
public:
    struct Entry {
        Vec2 texel{0};    // Of the top left corner.
        Vec2 size{0};     // In texels.
        Vec2 bearing{0};  // From a glyph's pen to its top left corner, y up.
    };
    // Pixels that the graphics card has not seen yet.
    struct Patch {
        int x, y, width, height;
        std::vector<uint8_t> pixels;
    };

    static constexpr int kGlyphShifts = 4;  // Places between two pixels at which a glyph can start.
    static constexpr Vec2 kWhiteTexel{2, 2};

    Atlas();

    const Entry& OfGlyph(Glyph glyph, float pixelSize, int shift, float outline);
    const Entry& OfPicture(const Picture& picture, float shownShare);

    int side() const { return side_; }
    // Set when something found no room. The frame's entries are then of no use: Clear, and paint again.
    bool overflowed() const { return overflowed_; }
    void Clear();
    // False at the largest size that every graphics card takes.
    bool Grow();

    std::span<const Patch> patches() const { return patches_; }
    void ForgetPatches() { patches_.clear(); }

private:
    struct Shelf {
        int y, height, used;
    };

    Entry Add(int width, int height, std::span<const uint8_t> pixels, bool repeatRim);
    Shelf* ShelfFor(int width, int height);

    int side_ = 2048;
    bool overflowed_ = false;
    std::vector<Shelf> shelves;
    std::vector<Patch> patches_;
    std::unordered_map<uint64_t, Entry> glyphs;
    std::unordered_map<uint64_t, Entry> pictures;
};

}  // namespace vantoria
