#pragma once

#include "engine/core/math.h"
#include "engine/render/gl/buffer.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_2d.h"

namespace vantoria {

class Atlas;
class UiPainter;

// Hands what the painter has collected to the graphics card. Needs a context.
class UiRenderer {
public:
    // One draw call, over whatever the bound framebuffer holds.
    void Draw(UiPainter& painter, Vec2 screenSize);

private:
    void Upload(Atlas& atlas);

    gl::Program program{"interface"};
    gl::Texture2D texture;
    int textureSide = 0;
    gl::VertexArray vertexArray;
    gl::Buffer vertices{GL_ARRAY_BUFFER};
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
};

}  // namespace vantoria
