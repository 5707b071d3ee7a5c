#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>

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

    // Whether its picture is at hand, so that binding it costs no more than the upload. A file's picture is read on a
    // thread of its own, from the first time this asks on; a painted one is painted as it is bound.
    bool Prepare();
    void Bind(int unit);

private:
    std::function<Bitmap()> paint;
    Options options;
    std::optional<std::filesystem::path> file;
    std::future<Bitmap> reading;
    std::unique_ptr<gl::Texture2D> uploaded;
};

}  // namespace vantoria
