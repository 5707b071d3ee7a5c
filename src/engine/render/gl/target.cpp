/*
 * Keeps the framebuffers that are drawn into away from the screen, and copies colours between
 * framebuffers. Target remakes its storage when asked for another size or sample count, while
 * ShadowMap is made once at a fixed size. A shadow pass goes from Begin, through the drawing, to
 * Bind for the shaders that read it.
 */
#include "engine/render/gl/target.h"

namespace vantoria::gl {
namespace {

constexpr int kShadowMapSize = 1024;

// Works on the framebuffer bound at the time, so Prepare binds its own first.
GLuint Attach(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    return storage;
}

}  // namespace

GLuint Target::Prepare(glm::ivec2 wantedSize, int wantedSamples) {
    // An unchanged target is returned without being bound; binding is up to the caller.
    if (framebuffer != 0 && size == wantedSize && samples == wantedSamples) return framebuffer;
    Release();
    size = wantedSize;
    samples = wantedSamples;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    depth = Attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
    return framebuffer;
}

void Target::Release() {
    if (framebuffer == 0) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
    // Zero marks the target as gone, so a second Release does nothing and the next Prepare starts
    // afresh.
    framebuffer = 0;
}

ShadowMap::~ShadowMap() {
    if (framebuffer == 0) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

void ShadowMap::Create() {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling now yields the result of a depth comparison rather than a depth, and the linear
    // filter may blend neighbouring results into softer edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

void ShadowMap::Begin() {
    if (framebuffer == 0) Create();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    // The clear obeys glDepthMask, so depth writes have to be on when Begin is called.
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

void Blit(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Equal sizes match texel for texel and need no blending.
    const GLenum filter = fromSize == toSize ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT, filter);
}

}  // namespace vantoria::gl
