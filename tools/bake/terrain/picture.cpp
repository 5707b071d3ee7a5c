#include "bake/terrain/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <vector>

#include "engine/core/error.h"

namespace vantoria::bake::terrain {

void SavePicture(const std::filesystem::path& file, int width, int height,
                 const std::function<Vec3(int, int)>& colorAt) {
    std::vector<uint8_t> bytes;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            const Vec3 color = glm::clamp(colorAt(x, y), 0.f, 1.f) * 255.f + 0.5f;
            bytes.insert(bytes.end(), {uint8_t(color.r), uint8_t(color.g), uint8_t(color.b)});
        }
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface};
    std::filesystem::create_directories(file.parent_path());
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw Error("cannot write {}: {}", file.string(), IMG_GetError());
    }
}

}  // namespace vantoria::bake::terrain
