/*
 * Decodes image files into RGBA pixels with premultiplied alpha and scales them down. `Decode`
 * checks the size that the header declares before it lets a decoder near the bytes. A small
 * picture keeps its pixels; a large one keeps a copy of its file as well, gives its pixels away at
 * the first request and is decoded again for later ones. `Shrunk` averages in two passes, first
 * along the rows and then down the columns.
 */
#include "engine/ui/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/core/math.h"
#include "engine/ui/picture_size.h"

namespace vantoria {
namespace {

// A square of this side already takes 256 MiB at four bytes a pixel.
constexpr uint32_t kLargestSide = 8192;
constexpr size_t kMostBytesKeptUnpacked = 384 * 384 * 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The bytes may come from the network, so only the three decoders that are needed get to see them. Left to guess, the
// library would take a small WebP with "<svg" in it for a drawing of any size.
SDL_Surface* LoadFrom(SDL_RWops* stream) {
    // The tests put the stream back where it was, so the next test and the decoder start from the
    // first byte.
    if (IMG_isPNG(stream)) return IMG_LoadPNG_RW(stream);
    if (IMG_isJPG(stream)) return IMG_LoadJPG_RW(stream);
    return IMG_isWEBP(stream) ? IMG_LoadWEBP_RW(stream) : nullptr;
}

Surface Load(std::span<const uint8_t> bytes) {
    SDL_Surface* surface = nullptr;
    // The stream reads the caller's bytes in place. The decoders leave it open, so it is closed
    // here, whether they succeed or not.
    if (SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()))) {
        surface = LoadFrom(stream);
        SDL_RWclose(stream);
    }
    return {surface, SDL_FreeSurface};
}

// The average of `sample(i)` over the stretch of cells that cell `index` of a coarser row covers.
Vec4 AverageOver(int index, int coarseCount, int fineCount, const auto& sample) {
    const float step = float(fineCount) / coarseCount;
    const float from = index * step, to = from + step;
    Vec4 sum{0};
    for (int i = int(from); i < to && i < fineCount; ++i) {
        // A cell counts by the part of it that is covered. From five cells to two the step is 2.5,
        // so the first result takes cells 0 and 1 whole and half of cell 2.
        sum += sample(i) * (std::min(to, i + 1.0F) - std::max(from, float(i)));
    }
    return sum / step;
}

std::vector<uint8_t> PremultipliedPixels(SDL_Surface& surface) {
    const Surface rgba{SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
    if (!rgba) return {};
    std::vector<uint8_t> pixels(size_t(rgba->w) * rgba->h * 4);
    uint8_t* to = pixels.data();
    for (int y = 0; y < rgba->h; ++y) {
        // Rows may be padded, so each one is found by the pitch and not by the width.
        const uint8_t* from = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, from += 4, to += 4) {
            // Adding 127 rounds to the nearest value. With premultiplied colours, an average gives
            // clear pixels no weight, so their hidden colour does not bleed into the edges.
            for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return pixels;
}

}  // namespace

std::optional<Picture> Picture::Decode(std::span<const uint8_t> bytes) {
    if (const auto side = DeclaredLongerSide(bytes); !side || *side > kLargestSide) return {};
    const Surface loaded = Load(bytes);
    if (!loaded) return {};

    static uint64_t lastId = 0;
    Picture picture;
    // Counts from 1, so a picture that was not decoded keeps an id of 0.
    picture.id = ++lastId;
    picture.width = loaded->w;
    picture.height = loaded->h;
    picture.unpacked = PremultipliedPixels(*loaded);
    if (picture.unpacked.empty()) return {};
    if (picture.unpacked.size() > kMostBytesKeptUnpacked) picture.packed.assign(bytes.begin(), bytes.end());
    return picture;
}

std::vector<uint8_t> Picture::TakePixels() const {
    if (packed.empty()) return unpacked;
    // The first request for a large picture takes the pixels without a copy and leaves none
    // behind, so the next one has to decode.
    if (!unpacked.empty()) return std::exchange(unpacked, {});
    std::vector<uint8_t> pixels;
    if (const Surface loaded = Load(packed)) pixels = PremultipliedPixels(*loaded);
    // `Shrunk` indexes by width and height, so the size must be right even when decoding fails.
    pixels.resize(size_t(width) * height * 4);  // Blank, should memory have run out.
    return pixels;
}

std::vector<uint8_t> Picture::Shrunk(int toWidth, int toHeight) const {
    std::vector<uint8_t> pixels = TakePixels();
    if (toWidth == width && toHeight == height) return pixels;
    // Kept as floats, so that rounding happens once, at the end.
    std::vector<Vec4> narrow(size_t(toWidth) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < toWidth; ++x) {
            narrow[y * toWidth + x] = AverageOver(x, toWidth, width, [&](int column) {
                const uint8_t* pixel = &pixels[(size_t(y) * width + column) * 4];
                return Vec4{pixel[0], pixel[1], pixel[2], pixel[3]};
            });
        }
    }
    std::vector<uint8_t> shrunk;
    shrunk.reserve(size_t(toWidth) * toHeight * 4);
    for (int y = 0; y < toHeight; ++y) {
        for (int x = 0; x < toWidth; ++x) {
            const Vec4 pixel = AverageOver(y, toHeight, height, [&](int row) { return narrow[row * toWidth + x]; });
            // Adds a half to round to the nearest, and stops at 255, as a larger value would not
            // fit a byte.
            for (int channel = 0; channel < 4; ++channel) shrunk.push_back(std::min(pixel[channel] + 0.5F, 255.0F));
        }
    }
    return shrunk;
}

}  // namespace vantoria
