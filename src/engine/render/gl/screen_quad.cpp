/*
 * Runs a fragment shader over a rectangle of the target, with the corners computed in the vertex
 * shader instead of read from a buffer.
 */
#include "engine/render/gl/screen_quad.h"

#include <glm/gtc/type_ptr.hpp>

namespace corvane::gl {
namespace {

// Vertices 0 to 3 give (0,0), (1,0), (0,1), (1,1), a strip of two triangles.
constexpr std::string_view kVertexSource = R"(
uniform vec4 uArea;
out vec2 vUv;

void main() {
    vUv = mix(uArea.xy, uArea.zw, vec2(gl_VertexID & 1, gl_VertexID >> 1));
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

} // namespace

ScreenQuad::ScreenQuad(std::string_view fragmentSource)
    : program_("", kVertexSource, fragmentSource), parameters_(program_.Uniform("uParameters")),
      area_(program_.Uniform("uArea")) {}

void ScreenQuad::Draw(const glm::vec4& parameters, const glm::vec4& area) const {
    program_.Use();
    glUniform4fv(parameters_, 1, glm::value_ptr(parameters));
    glUniform4fv(area_, 1, glm::value_ptr(area));
    // It has no attributes, but core profiles refuse to draw without a vertex array.
    glBindVertexArray(noVertices_.id());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

} // namespace corvane::gl
