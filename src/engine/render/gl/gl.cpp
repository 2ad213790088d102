/*
 * Wraps small pieces of OpenGL state and brackets the renderer's use of a context that others draw
 * with too. `BorrowedContext` reads the framebuffer, vertex array and viewport when made and puts
 * them back when destroyed. Other state is not saved, but set to fixed values.
 */
#include "engine/render/gl/gl.h"

#include <string_view>

namespace corvane::gl {

// The unit stays active afterwards, so calls such as `SetSampling` act on the texture just bound.
void BindTexture(Unit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

void SetSampling(GLint minify, GLint magnify, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void SetEnabled(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

bool IsSoftware() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Mesa's software rasterisers; only the start is compared, since more text may follow the
    // name.
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

BorrowedContext::BorrowedContext() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
    for (const GLenum capability :
         {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_POLYGON_OFFSET_FILL, GL_DITHER}) {
        glDisable(capability);
    }
    // The masks also limit `glClear`, so a closed one would leave old colour or depth behind.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glCullFace(GL_BACK);
    glBlendEquation(GL_FUNC_ADD);
    glClearDepthf(1);
}

BorrowedContext::~BorrowedContext() {
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST})
        glDisable(capability);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    BindTexture(Unit::Second, 0);
    // Unit `First` comes last so that it is the one left active.
    BindTexture(Unit::First, 0);
    glUseProgram(0);
    glBindVertexArray(static_cast<GLuint>(vertexArray_));
    BindOwnersFramebuffer();
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
}

void BorrowedContext::BindOwnersFramebuffer() const {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer_));
}

} // namespace corvane::gl
