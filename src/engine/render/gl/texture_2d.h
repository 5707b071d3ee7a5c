#pragma once

#include <GLES3/gl3.h>

#include <vector>

namespace vantoria::gl {

// The next smaller level of a picture of tightly packed bytes: each texel the mean of the four above it. An odd size
// leaves its last row or column out, as the level's size does; a picture one texel high or wide keeps that one.
std::vector<unsigned char> HalvedTexels(const unsigned char* pixels, int width, int height, int channels);

class Texture2D {
public:
    struct Options {
        int channels = 4;  // 4 for RGBA, 1 for red alone.
        bool repeat = false;
        bool mipmaps = false;
        bool blendMipmaps = false;  // Smoother when shrunk, and twice the texture reads.
    };

    Texture2D() = default;
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;
    ~Texture2D();

    // Pixels are tightly packed bytes, the first row at v = 0; null leaves the contents undefined.
    void Create(int width, int height, const void* pixels, Options options);
    void Update(int x, int y, int width, int height, const void* pixels);
    void Bind(int unit) const;

private:
    GLenum format() const { return options.channels == 1 ? GL_RED : GL_RGBA; }
    void UploadSmallerLevels(int width, int height, const unsigned char* pixels) const;

    GLuint id = 0;
    Options options;
};

}  // namespace vantoria::gl
