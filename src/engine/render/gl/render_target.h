#pragma once

#include "engine/render/gl/gl.h"

#include <glm/vec2.hpp>

namespace corvane::gl {

/// A picture that is drawn into and then read as a texture.
class RenderTarget {
public:
    enum class Depth { Without, With };

    /// Makes it the target of drawing, first rebuilding it if it had another form. `samples` is 0 for none.
    void Begin(glm::ivec2 size, Depth depth, int samples = 0);
    /// Ends drawing; the texture holds the picture until the next `Begin`.
    GLuint Finish();

    GLuint texture() const { return color_.id(); }
    /// Frees the picture's storage; the next `Begin` makes it anew.
    void Release();

private:
    struct Form {
        glm::ivec2 size{0};
        Depth depth = Depth::Without;
        int samples = 0;

        bool operator==(const Form&) const = default;
    };

    void Rebuild();
    void AttachStorage(const RenderbufferHandle& buffer, GLenum format, GLenum attachment) const;

    Form form_;
    TextureHandle color_;
    FramebufferHandle framebuffer_;
    FramebufferHandle sampledFramebuffer_;
    RenderbufferHandle sampledColor_;
    RenderbufferHandle depth_;
};

} // namespace corvane::gl
