#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>

// Thin owners of GL objects. Each makes its object on first use, so it can be a member of something that is never
// drawn.
namespace vantoria::gl {

class Buffer {
public:
    // The target is GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER or GL_UNIFORM_BUFFER.
    explicit Buffer(GLenum target) : target(target) {}
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer();

    GLuint id();
    void Bind() { glBindBuffer(target, id()); }

    // Binds the buffer and replaces its contents.
    void Upload(std::span<const std::byte> bytes, GLenum usage);
    template <class Items>
    void Upload(const Items& items, GLenum usage) {
        Upload(std::span<const std::byte>(std::as_bytes(std::span(items))), usage);
    }

private:
    GLenum target;
    GLuint id_ = 0;
};

class VertexArray {
public:
    VertexArray() = default;
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;
    ~VertexArray();

    // True the first time, when the attributes are still to be described.
    bool Bind();

private:
    GLuint id = 0;
};

// Describes an attribute of the bound vertex array, read from the bound array buffer. Whole-number types read as 0
// to 1.
void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset);

}  // namespace vantoria::gl
