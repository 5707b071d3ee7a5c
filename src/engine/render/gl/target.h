#pragma once

#include <GLES3/gl3.h>

#include "engine/core/math.h"

namespace vantoria::gl {

// A picture off the screen, with depth and stencil, to draw into.
class Target {
public:
    Target() = default;
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    ~Target() { Release(); }

    // The framebuffer, made anew when the size or the number of samples (0 for none) has changed.
    GLuint Prepare(glm::ivec2 size, int samples);

private:
    void Release();

    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
    glm::ivec2 size{0};
    int samples = 0;
};

// A square depth picture that shaders compare against.
class ShadowMap {
public:
    ShadowMap() = default;
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    // Binds and clears it for drawing.
    void Begin();
    void Bind(int unit) const;

private:
    void Create();

    GLuint framebuffer = 0;
    GLuint texture = 0;
};

// Copies one framebuffer's colours over the whole of another, resolving samples or stretching.
void Blit(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize);

}  // namespace vantoria::gl
