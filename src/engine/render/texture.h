#pragma once

#include <functional>
#include <memory>

#include "engine/render/bitmap.h"

namespace vantoria {

namespace gl {
class Texture2D;
}

// A picture for shaders to read. Its top row is at v = 0. Nothing is loaded or painted until it is first drawn.
class Texture {
public:
    struct Options {
        bool repeat = false;
        bool mipmaps = false;
    };

    Texture(std::function<Bitmap()> paint, Options options);
    Texture(const std::filesystem::path& file, Options options);
    ~Texture();

    void Bind(int unit);

private:
    std::function<Bitmap()> paint;
    Options options;
    std::unique_ptr<gl::Texture2D> uploaded;
};

}  // namespace vantoria
