#pragma once

#include "engine/render/gl/gl.h"

#include <glm/vec2.hpp>

#include <cstddef>

namespace corvane::gl {

/// A picture that is drawn into and then read as a texture, or whose samples are resolved into another framebuffer.
class RenderTarget {
public:
    enum class Depth { Without, With };
    /// Where a picture with samples ends: in the target's own texture, or only where `ResolveInto` puts it, so that
    /// no texture of its size is held for nothing.
    enum class Resolve { IntoTexture, Elsewhere };

    /// Makes it the target of drawing, first rebuilding it if it had another form (where only `resolve` changes, the
    /// samples are kept). `samples` is 0 for none; without samples the picture is always drawn into the texture.
    void Begin(glm::ivec2 size, Depth depth, int samples = 0, Resolve resolve = Resolve::IntoTexture);
    /// Ends drawing; the texture holds the picture until the next `Begin`. 0 where the picture is resolved elsewhere.
    GLuint Finish();
    /// Ends drawing into the texture, made now where the picture was to be resolved elsewhere, and kept from then on.
    GLuint FinishIntoTexture();
    /// Resolves the samples into the colour of another framebuffer of the picture's size, bound for drawing after.
    /// Where the drivers of some devices take only a framebuffer of the very same format, another raises an error.
    void ResolveInto(GLuint framebuffer) const;

    GLuint texture() const { return HasTexture() ? color_.id() : 0; }
    /// What its storage takes, four bytes a pixel for each sample, texture and depth.
    std::size_t bytes() const;
    /// Frees the picture's storage; the next `Begin` makes it anew.
    void Release();

private:
    struct Form {
        glm::ivec2 size{0};
        Depth depth = Depth::Without;
        int samples = 0;
        Resolve resolve = Resolve::IntoTexture;

        bool operator==(const Form&) const = default;
    };

    bool HasTexture() const { return form_.samples == 0 || form_.resolve == Resolve::IntoTexture; }
    void SetResolve(Resolve resolve);
    void MakeTexture() const;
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
