/*
 * Loads a picture late and uploads it once: Prepare starts the reading and polls it, and Bind
 * takes the result or makes the picture on the spot.
 */
#include "engine/render/texture.h"

#include "engine/render/gl/texture_2d.h"

namespace vantoria {

Texture::Texture(std::function<Bitmap()> paint, Options options) : paint(std::move(paint)), options(options) {}

Texture::Texture(const std::filesystem::path& file, Options options)
    : Texture([file] { return Bitmap::Load(file); }, options) {
    this->file = file;
}

Texture::~Texture() = default;

bool Texture::Prepare() {
    if (uploaded || !file) return true;
    if (!reading.valid()) {
        Bitmap::ReadyDecoders();
        reading = std::async(std::launch::async, &Bitmap::Load, *file);
    }
    // A wait of zero only asks and never holds up the frame.
    return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::Bind(int unit) {
    if (!uploaded) {
        // Without an earlier Prepare, a file is read here on the calling thread. If the reading
        // failed, get throws its error here.
        const Bitmap bitmap = reading.valid() ? reading.get() : paint();
        uploaded = std::make_unique<gl::Texture2D>();
        uploaded->Bind(unit);  // Creating it must not unseat the texture on another unit.
        uploaded->Create(bitmap.width, bitmap.height, bitmap.bytes.data(),
                         {.repeat = options.repeat, .mipmaps = options.mipmaps});
    }
    uploaded->Bind(unit);
}

}  // namespace vantoria
