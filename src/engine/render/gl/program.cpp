/*
 * Builds a shader program from source text and ties its fixed names to the texture units and the
 * `ViewBlock` binding. The constructor compiles both stages through `Attach`, links them, and only
 * then looks up names, since locations exist only in a linked program. Failures are logged and not
 * thrown.
 */
#include "engine/render/gl/program.h"

#include "engine/core/log.h"

#include <array>
#include <string>

namespace corvane::gl {
namespace {

using InfoLog = std::array<char, 2048>;

// Only ES contexts begin their version with "OpenGL ES". ES fragment shaders have no default
// precision for floats or shadow samplers, so it is declared here. `#version` must precede the
// rest of the source, even the preamble.
std::string VersionLine() {
    const std::string_view version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version.starts_with("OpenGL ES")
               ? "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n"
               : "#version 330 core\n";
}

} // namespace

Program::Program(std::string_view preamble, std::string_view vertexSource, std::string_view fragmentSource)
    : id_(glCreateProgram()) {
    Attach(GL_VERTEX_SHADER, preamble, vertexSource);
    Attach(GL_FRAGMENT_SHADER, preamble, fragmentSource);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        InfoLog log{};
        glGetProgramInfoLog(id_, static_cast<GLsizei>(log.size()), nullptr, log.data());
        Log::Warning("A shader does not link: {}", log.data());
        return;
    }

    // `glUniform1i` writes to the program in use. A sampler that the shaders lack has location -1,
    // which OpenGL ignores.
    Use();
    glUniform1i(Uniform("uTexture"), static_cast<GLint>(Unit::First));
    glUniform1i(Uniform("uSecondTexture"), static_cast<GLint>(Unit::Second));
    if (const GLuint block = glGetUniformBlockIndex(id_, "ViewBlock"); block != GL_INVALID_INDEX) {
        glUniformBlockBinding(id_, block, kViewBlockBinding);
    }
}

void Program::Attach(GLenum stage, std::string_view preamble, std::string_view source) {
    const std::string text = VersionLine().append(preamble).append(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        InfoLog log{};
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        Log::Warning("A shader does not compile: {}", log.data());
    }
    // A shader that failed is attached all the same; linking then fails, and the constructor stops
    // there.
    glAttachShader(id_, shader);
    // Only marks the shader: it lives on while attached, and goes with the program.
    glDeleteShader(shader);
}

} // namespace corvane::gl
