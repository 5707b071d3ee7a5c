/*
 * Moves pictures between image files and one packed array of RGBA bytes. SDL_image decodes the
 * file, and SDL converts the result so that the other methods meet a single layout. At, Set and
 * FlipVertically compute offsets into that array directly, so coordinates must lie inside the
 * picture.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/core/error.h"

namespace vantoria {
namespace {

constexpr int kBytesPerPixel = 4;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint8_t ToByte(float channel) {
    // Clamping comes first so that an overbright 1.2 becomes 255 instead of leaving the range of a
    // byte.
    return static_cast<uint8_t>(std::lrint(Clamp01(channel) * 255));
}

}  // namespace

Bitmap::Bitmap(int width, int height) : width(width), height(height), bytes(size_t(width) * height * kBytesPerPixel) {}

void Bitmap::ReadyDecoders() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP);
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) throw Error("{}: {}", file.string(), IMG_GetError());
    // RGBA32 names an order of bytes in memory, red first, on any machine.
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) throw Error("{}: {}", file.string(), SDL_GetError());

    Bitmap bitmap(rgba->w, rgba->h);
    const size_t rowBytes = size_t(bitmap.width) * kBytesPerPixel;
    for (int y = 0; y < bitmap.height; ++y) {
        // SDL may pad its rows, so the source advances by pitch and the target by the packed row
        // size.
        std::memcpy(&bitmap.bytes[y * rowBytes], static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    }
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    auto* pixels = const_cast<uint8_t*>(bytes.data());  // The surface is only read.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw Error("cannot write {}: {}", file.string(), IMG_GetError());
    }
}

Color Bitmap::At(int x, int y) const {
    // At width 10, the pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* pixel = &bytes[(size_t(y) * width + x) * kBytesPerPixel];
    return {pixel[0] / 255.0F, pixel[1] / 255.0F, pixel[2] / 255.0F, pixel[3] / 255.0F};
}

void Bitmap::Set(int x, int y, Color color) {
    uint8_t* pixel = &bytes[(size_t(y) * width + x) * kBytesPerPixel];
    for (float channel : {color.r, color.g, color.b, color.a}) *pixel++ = ToByte(channel);
}

void Bitmap::FlipVertically() {
    const int rowBytes = width * kBytesPerPixel;
    // Half the height is enough, since each step swaps two rows. With 5 rows, 0 trades with 4, 1
    // with 3, and the middle one stays.
    for (int y = 0; y < height / 2; ++y) {
        const auto row = bytes.begin() + y * rowBytes;
        std::swap_ranges(row, row + rowBytes, bytes.begin() + (height - 1 - y) * rowBytes);
    }
}

}  // namespace vantoria
