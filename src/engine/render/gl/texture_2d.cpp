#include "engine/render/gl/texture_2d.h"

namespace vantoria::gl {

Texture2D::~Texture2D() {
    if (id != 0) glDeleteTextures(1, &id);
}

void Texture2D::Create(int width, int height, const void* pixels, Options newOptions) {
    options = newOptions;
    if (id == 0) glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint storage = options.channels == 1 ? GL_R8 : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, storage, width, height, 0, format(), GL_UNSIGNED_BYTE, pixels);

    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint mipmapFilter = options.blendMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? mipmapFilter : GL_LINEAR);
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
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
