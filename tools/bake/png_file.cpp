/*
 * Saves pictures as PNG through SDL_image. The overload for raw pixels wraps them in a surface and
 * hands that to the other, which makes the folder and writes the file.
 */
#include "bake/png_file.h"

#include <SDL_image.h>

#include <memory>

#include "engine/core/error.h"

namespace vantoria::bake {

void WritePng(const std::filesystem::path& file, SDL_Surface& picture) {
    std::filesystem::create_directories(file.parent_path());
    if (IMG_SavePNG(&picture, file.c_str()) != 0) throw Error("cannot write {}: {}", file.string(), IMG_GetError());
}

void WritePng(const std::filesystem::path& file, int width, int height, std::vector<uint8_t> pixels) {
    // 16 bytes for a 2 by 2 picture make 4 channels. Neither side may be 0.
    const int channels = int(pixels.size()) / (width * height);
    const Uint32 format = channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    // The surface borrows the pixels without copying, so `pixels` must outlive it. Rows are
    // packed, with no padding.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture{
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, channels * 8, width * channels, format),
        SDL_FreeSurface};
    if (!picture) throw Error("cannot write {}: {}", file.string(), SDL_GetError());
    WritePng(file, *picture);
}

}  // namespace vantoria::bake
