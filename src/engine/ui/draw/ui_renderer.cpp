/*
 * Copies changed atlas patches and the painter's vertices and indices to the graphics card, then
 * draws them with one indexed call.
 */
#include "engine/ui/draw/ui_renderer.h"

#include "engine/ui/draw/ui_painter.h"

namespace vantoria {

void UiRenderer::Draw(UiPainter& painter, Vec2 screenSize) {
    using Vertex = UiPainter::Vertex;
    Upload(painter.atlas());
    const bool isNew = vertexArray.Bind();
    vertices.Upload(painter.vertices(), GL_STREAM_DRAW);
    indices.Upload(painter.indices(), GL_STREAM_DRAW);
    // The vertex array remembers the attribute layout, so it is set once, after the vertex buffer
    // it refers to has been uploaded.
    if (isNew) {
        gl::SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, pixel));
        gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, texel));
        gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    }

    program.Use();
    glUniform2f(program.Uniform("screenSize"), screenSize.x, screenSize.y);
    glUniform1f(program.Uniform("atlasSide"), float(textureSide));
    glUniform1i(program.Uniform("atlas"), 0);
    texture.Bind(0);

    glDrawElements(GL_TRIANGLES, GLsizei(painter.indices().size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

void UiRenderer::Upload(Atlas& atlas) {
    if (textureSide != atlas.side()) {
        textureSide = atlas.side();
        // The new texture starts without pixels; the patches below fill it.
        texture.Create(textureSide, textureSide, nullptr, {});
    }
    for (const Atlas::Patch& patch : atlas.patches()) {
        texture.Update(patch.x, patch.y, patch.width, patch.height, patch.pixels.data());
    }
    // Otherwise the same patches would be uploaded again next frame.
    atlas.ForgetPatches();
}

}  // namespace vantoria
