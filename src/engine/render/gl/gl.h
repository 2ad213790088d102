#pragma once

// The renderer keeps to what OpenGL ES 3.0 and desktop OpenGL share.
#if defined(__ANDROID__)
#include <GLES3/gl3.h>
#elif defined(__APPLE__)
#include <OpenGLES/ES3/gl.h>
#else
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#endif

#include <cstddef>
#include <utility>

namespace corvane::gl {

/// Owns one OpenGL object, made with the handle.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { Generate(1, &id_); }
    ~Handle() { Delete(1, &id_); }
    Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }

    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using QueryHandle = Handle<glGenQueries, glDeleteQueries>;

/// The texture units, as the shaders' `uTexture` and `uSecondTexture` are bound to them.
enum class Unit : GLint { First, Second };

void BindTexture(Unit unit, GLuint texture);
/// Sets how the bound texture is sampled.
void SetSampling(GLint minify, GLint magnify, GLint wrap);
void SetEnabled(GLenum capability, bool enabled);
/// Whether the processor does the drawing, which makes every texture read expensive.
bool IsSoftware();

inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Borrows the context from the widgets: sets a known state, and puts their bindings back at the end.
class BorrowedContext {
public:
    BorrowedContext();
    ~BorrowedContext();
    BorrowedContext(const BorrowedContext&) = delete;
    BorrowedContext& operator=(const BorrowedContext&) = delete;

    /// Binds the framebuffer that was bound at the start.
    void BindOwnersFramebuffer() const;
    GLuint ownersFramebuffer() const { return static_cast<GLuint>(framebuffer_); }

private:
    GLint framebuffer_ = 0;
    GLint vertexArray_ = 0;
    GLint viewport_[4] = {};
};

} // namespace corvane::gl
