#include "engine/ui/draw/atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/picture.h"

namespace vantoria {
namespace {

constexpr int kLargestSide = 4096;
constexpr int kGrowth = 256;   // Doubling the side would take 50 MB more at once.
constexpr int kRim = 1;        // Around each entry, so that sampling never reaches a neighbour.
constexpr int kShelfStep = 8;  // Shelf heights are multiples of this, so that near sizes share one.
constexpr int kLargestPicture = 2000;
constexpr int kLargestExactPicture = 128;
constexpr float kStepsPerDoubling = 4;

// Along a picture's longer side. A small icon is only sharp texel for pixel; a large picture loses nothing by coming
// in steps, and then does not flood the atlas while it grows or shrinks on screen.
int KeptPixels(float shown, int available) {
    if (shown > kLargestExactPicture) {
        shown = std::exp2(std::ceil(std::log2(shown) * kStepsPerDoubling) / kStepsPerDoubling);
    }
    return std::clamp(RoundToInt(shown), 1, std::min(available, kLargestPicture));
}

}  // namespace

Atlas::Atlas() {
    Clear();
}

void Atlas::Clear() {
    overflowed_ = false;
    shelves.clear();
    patches_.clear();
    glyphs.clear();
    pictures.clear();
    const std::vector<uint8_t> white(2 * 2 * 4, 255);
    Add(2, 2, white, true);
}

bool Atlas::Grow() {
    if (side_ >= kLargestSide) return false;
    side_ += kGrowth;
    Clear();
    return true;
}

const Atlas::Entry& Atlas::OfGlyph(Glyph glyph, float pixelSize, int shift, float outline) {
    const uint64_t quarterPixels = std::lround(pixelSize * 4), outlineQuarters = std::lround(outline * 4);
    const uint64_t key = outlineQuarters << 48 | quarterPixels << 24 | shift << 20 | glyph.face << 16 | glyph.index;
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (!isNew) return entry->second;

    const GlyphBitmap bitmap =
        Fonts::Shared().Rasterize(glyph, quarterPixels / 4.0F, float(shift) / kGlyphShifts, outlineQuarters / 4.0F);
    std::vector<uint8_t> pixels(bitmap.coverage.size() * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = bitmap.coverage[i / 4];
    entry->second = Add(bitmap.width, bitmap.height, pixels, false);
    entry->second.bearing = {bitmap.left, bitmap.top};
    return entry->second;
}

const Atlas::Entry& Atlas::OfPicture(const Picture& picture, float shownShare) {
    const int longerSide = std::max(picture.width, picture.height);
    const int kept = KeptPixels(longerSide * shownShare, longerSide);
    const auto [entry, isNew] = pictures.try_emplace(picture.id << 16 | kept);
    if (!isNew) return entry->second;

    const int width = std::max(1, (picture.width * kept + longerSide / 2) / longerSide);
    const int height = std::max(1, (picture.height * kept + longerSide / 2) / longerSide);
    entry->second = Add(width, height, picture.Shrunk(width, height), true);
    return entry->second;
}

Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= side_) return &shelf;
    }
    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (top + shelfHeight > side_ || width > side_) return nullptr;
    return &shelves.emplace_back(Shelf{top, shelfHeight, 0});
}

// A picture repeats its outermost pixels into the rim, so that it stays opaque up to its edge; a glyph fades out.
Atlas::Entry Atlas::Add(int width, int height, std::span<const uint8_t> pixels, bool repeatRim) {
    if (width == 0 || height == 0) return {};
    Patch patch{0, 0, width + 2 * kRim, height + 2 * kRim, {}};
    Shelf* shelf = ShelfFor(patch.width, patch.height);
    if (!shelf) {
        overflowed_ = true;
        return {};
    }
    patch.x = shelf->used;
    patch.y = shelf->y;
    shelf->used += patch.width;

    patch.pixels.resize(size_t(patch.width) * patch.height * 4);
    for (int y = 0; y < patch.height; ++y) {
        for (int x = 0; x < patch.width; ++x) {
            const int fromX = std::clamp(x - kRim, 0, width - 1), fromY = std::clamp(y - kRim, 0, height - 1);
            if (!repeatRim && (fromX != x - kRim || fromY != y - kRim)) continue;
            std::copy_n(&pixels[(fromY * width + fromX) * 4], 4, &patch.pixels[(y * patch.width + x) * 4]);
        }
    }
    Entry entry{{patch.x + kRim, patch.y + kRim}, {width, height}};
    patches_.push_back(std::move(patch));
    return entry;
}

}  // namespace vantoria
