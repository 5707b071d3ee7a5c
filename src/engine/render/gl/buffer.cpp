/*
 * Treats name 0 as not made yet, so an owner that was never bound makes no GL call when destroyed.
 * One that was bound needs its context still current then.
 */
#include "engine/render/gl/buffer.h"

namespace vantoria::gl {

Buffer::~Buffer() {
    if (id_ != 0) glDeleteBuffers(1, &id_);
}

GLuint Buffer::id() {
    if (id_ == 0) glGenBuffers(1, &id_);
    return id_;
}

void Buffer::Upload(std::span<const std::byte> bytes, GLenum usage) {
    Bind();
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

VertexArray::~VertexArray() {
    if (id != 0) glDeleteVertexArrays(1, &id);
}

bool VertexArray::Bind() {
    const bool isNew = id == 0;
    if (isNew) glGenVertexArrays(1, &id);
    glBindVertexArray(id);
    return isNew;
}

void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset into the buffer as a pointer.
    const auto* start = reinterpret_cast<const void*>(offset);
    // The vertex array remembers the array buffer bound at this moment, so the right buffer has to
    // be bound first.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride), start);
}

}  // namespace vantoria::gl
