#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace vantoria::gl {

// The texture unit that every program's shadowMap reads.
inline constexpr int kShadowMapUnit = 7;

// A linked pair of shader stages, both made from the one file "shaders/<name>.glsl": it is compiled once with VERTEX
// defined and once without. Needs a context; throws with the compiler's complaint when the file is faulty.
class Program {
public:
    explicit Program(std::string_view name, std::span<const std::string> defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    GLuint id() const { return id_; }
    void Use() const { glUseProgram(id_); }

    // The location of a uniform, or -1 (which GL ignores) when the shader does not use it.
    GLint Uniform(std::string_view name);

private:
    GLuint id_ = 0;
    std::map<std::string, GLint, std::less<>> locations;
};

}  // namespace vantoria::gl
