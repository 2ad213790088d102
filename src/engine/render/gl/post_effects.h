#pragma once

#include "engine/render/camera_view.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/screen_quad.h"

namespace corvane::gl {

/// Turns a finished picture into what is shown, with or without bloom.
class PostEffects {
public:
    PostEffects();

    /// Blurs the picture's bright parts, at a quarter of its size. It changes the bound framebuffer.
    void PrepareGlow(GLuint picture, glm::ivec2 size, const BloomSettings& bloom);
    /// Draws the picture over the whole viewport, with the prepared glow if there is bloom.
    void Present(GLuint picture, const std::optional<BloomSettings>& bloom) const;

private:
    ScreenQuad copy_;
    ScreenQuad brightParts_;
    ScreenQuad blur_;
    ScreenQuad addGlow_;
    RenderTarget glow_;
    RenderTarget halfBlurred_;
};

} // namespace corvane::gl
