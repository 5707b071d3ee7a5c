/*
 * Uploads byte pictures as GL textures and keeps their smaller levels in step. Create fixes the
 * size, format and filters, and builds the levels on the processor by halving the picture again
 * and again. Update replaces a rectangle and leaves the levels to the driver; it relies on the
 * texture and options that Create set up.
 */
#include "engine/render/gl/texture_2d.h"

#include <algorithm>
#include <vector>

namespace vantoria::gl {

std::vector<unsigned char> HalvedTexels(const unsigned char* pixels, int width, int height, int channels) {
    const int newWidth = std::max(width / 2, 1);
    const int newHeight = std::max(height / 2, 1);
    std::vector<unsigned char> half(static_cast<size_t>(newWidth) * newHeight * channels);
    const auto at = [&](int x, int y, int c) {
        // Clamping matters when a side is one texel: the second sample falls back on the first,
        // which then counts twice. A width of 5 halves to 2 and reads columns 0 to 3.
        const size_t texel = static_cast<size_t>(std::min(y, height - 1)) * width + std::min(x, width - 1);
        return static_cast<int>(pixels[texel * channels + c]);
    };
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            for (int c = 0; c < channels; ++c) {
                const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                at(2 * x + 1, 2 * y + 1, c);
                // Adding 2 rounds to the nearest: 0, 0, 0 and 2 give 4 / 4 = 1, where plain
                // division would give 0.
                half[(static_cast<size_t>(y) * newWidth + x) * channels + c] =
                    static_cast<unsigned char>((sum + 2) / 4);
            }
        }
    }
    return half;
}

Texture2D::~Texture2D() {
    if (id != 0) glDeleteTextures(1, &id);
}

void Texture2D::Create(int width, int height, const void* pixels, Options newOptions) {
    options = newOptions;
    if (id == 0) glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // By default GL expects rows to start on multiples of 4 bytes and would look for a 5-byte
    // row's successor at byte 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint storage = options.channels == 1 ? GL_R8 : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, storage, width, height, 0, format(), GL_UNSIGNED_BYTE, pixels);

    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint mipmapFilter = options.blendMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? mipmapFilter : GL_LINEAR);
    // With null pixels there is nothing to halve, and the smaller levels wait for the first
    // Update.
    if (options.mipmaps && pixels) UploadSmallerLevels(width, height, static_cast<const unsigned char*>(pixels));
}

// Made here rather than by the driver: a software rasteriser builds shaders for its own, a tenth of a second's work
// in the first frame that asks.
void Texture2D::UploadSmallerLevels(int width, int height, const unsigned char* pixels) const {
    const GLint storage = options.channels == 1 ? GL_R8 : GL_RGBA8;
    std::vector<unsigned char> level;
    // Mipmap filters need the whole chain down to 1 by 1: 8 by 2 goes on to 4 by 1, 2 by 1 and 1
    // by 1.
    for (GLint index = 1; width > 1 || height > 1; ++index) {
        // From the second round on, pixels points into level. That works because the halved
        // picture is a new vector, finished before it replaces the old one.
        level = HalvedTexels(pixels, width, height, options.channels);
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        glTexImage2D(GL_TEXTURE_2D, index, storage, width, height, 0, format(), GL_UNSIGNED_BYTE, level.data());
        pixels = level.data();
    }
}

void Texture2D::Update(int x, int y, int width, int height, const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, format(), GL_UNSIGNED_BYTE, pixels);
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture2D::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, id);
}

}  // namespace vantoria::gl
