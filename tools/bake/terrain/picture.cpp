/*
 * Samples a colour callback row by row into packed 8-bit RGB and hands the bytes to WritePng.
 */
#include "bake/terrain/picture.h"

#include <vector>

#include "bake/png_file.h"

namespace vantoria::bake::terrain {

void SavePicture(const std::filesystem::path& file, int width, int height,
                 const std::function<Vec3(int, int)>& colorAt) {
    std::vector<uint8_t> bytes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The added half rounds to nearest: 0.5 becomes 128, and 1 gives 255.5, which still
            // truncates to 255.
            const Vec3 color = glm::clamp(colorAt(x, y), 0.F, 1.F) * 255.F + 0.5F;
            bytes.insert(bytes.end(), {uint8_t(color.r), uint8_t(color.g), uint8_t(color.b)});
        }
    }
    WritePng(file, width, height, bytes);
}

}  // namespace vantoria::bake::terrain
