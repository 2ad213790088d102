#pragma once

#include "engine/render/gl/program.h"

#include <glm/vec4.hpp>

namespace corvane::gl {

/// A fragment shader run over a rectangle of the target. It gets `vUv`, from 0 to 1 across the whole target, and
/// `uParameters`.
class ScreenQuad {
public:
    explicit ScreenQuad(std::string_view fragmentSource);

    /// `area` is the least and the greatest corner, in the terms of `vUv`.
    void Draw(const glm::vec4& parameters = glm::vec4(0), const glm::vec4& area = {0, 0, 1, 1}) const;

private:
    Program program_;
    GLint parameters_;
    GLint area_;
    VertexArrayHandle noVertices_;
};

} // namespace corvane::gl
