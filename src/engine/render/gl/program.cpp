/*
 * Builds a program from one source body, compiled for each stage, and looks up its uniforms by
 * name. The constructor puts the defines ahead of the body, attaches both stages, links them and
 * points shadowMap at its fixed unit. A failure in either stage or in the link ends in an Error
 * with the first line of the log.
 */
#include "engine/render/gl/program.h"

#include <array>

#include "engine/core/error.h"
#include "engine/render/shader_source.h"

namespace vantoria::gl {
namespace {

std::string FirstLine(const char* log) {
    const std::string text = log;
    return text.substr(0, text.find('\n'));
}

void AttachStage(GLuint program, GLenum stage, std::string_view name, const std::string& body) {
    const char* stageDefine = stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "";
    // GLSL wants #version before everything else, so the defines can't come first.
    const std::array sources{"#version 300 es\nprecision highp float;\n", stageDefine, body.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // This only marks the shader: it lives until the program lets go of it, which also covers the
    // throw below.
    glDeleteShader(shader);
    if (!compiled) throw Error("shaders/{}.glsl: {}", name, FirstLine(log));
}

void Link(GLuint program, std::string_view name) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[1024] = "";
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    throw Error("shaders/{}.glsl: {}", name, FirstLine(log));
}

}  // namespace

Program::Program(std::string_view name, std::span<const std::string> defines) {
    std::string body;
    for (const std::string& define : defines) body += fmt::format("#define {}\n", define);
    body += ReadShaderSource(name);

    id_ = glCreateProgram();
    try {
        AttachStage(id_, GL_VERTEX_SHADER, name, body);
        AttachStage(id_, GL_FRAGMENT_SHADER, name, body);
        Link(id_, name);
    } catch (const Error&) {
        // The destructor does not run for a constructor that throws.
        glDeleteProgram(id_);
        throw;
    }
    // glUniform1i writes to the program in use. The new program stays in use afterwards.
    Use();
    glUniform1i(Uniform("shadowMap"), kShadowMapUnit);
}

Program::~Program() {
    glDeleteProgram(id_);
}

GLint Program::Uniform(std::string_view name) {
    auto found = locations.find(name);
    // A location of -1 is kept too, so an unused uniform is asked for once.
    if (found == locations.end()) {
        const std::string key(name);
        found = locations.emplace(key, glGetUniformLocation(id_, key.c_str())).first;
    }
    return found->second;
}

}  // namespace vantoria::gl
