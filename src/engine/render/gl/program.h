#pragma once

#include "engine/render/gl/gl.h"

#include <string_view>

namespace corvane::gl {

/// A linked pair of shaders. One that fails to build is a warning, and draws nothing.
class Program {
public:
    /// Where the block `ViewBlock` is bound.
    static constexpr GLuint kViewBlockBinding = 0;

    /// `preamble` goes before both sources.
    Program(std::string_view preamble, std::string_view vertexSource, std::string_view fragmentSource);
    ~Program() { glDeleteProgram(id_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    void Attach(GLenum stage, std::string_view preamble, std::string_view source);

    GLuint id_;
};

} // namespace corvane::gl
